#pragma once
// The base of every collider: a shape on a game object that takes part in the
// physics world while its object is active and the collider is enabled. Its
// layer and tag are its object's. A collider moves with the rigid body on its
// object or the nearest parent (one compound body); without one it is static.
#include <cstdint>
#include <memory>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class Rigidbody;
namespace Detail {
struct ColliderEntry;
class PhysicsWorld;
}  // namespace Detail

class Collider : public Behaviour {
public:
    ~Collider() override;

    // Offset of the shape in the object's local space.
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    // Null means the default material (friction 0.6, bounciness 0, average).
    const std::shared_ptr<PhysicMaterial>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<PhysicMaterial> material) { _material = std::move(material); }

    // The rigid body this collider moves with, null for a static collider (or
    // one that is not in the world).
    Rigidbody* AttachedRigidbody() const;
    // World-space bounds of the shape (empty at the object's position when not in the world).
    Bounds GetBounds() const;
    int Layer() const;
    bool IsInWorld() const { return _entry != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

    // The shape in local space, read when the collider enters the world or changes.
    virtual ColliderShape Describe() const = 0;

protected:
    Collider() = default;
    // Subclasses call this when their size changes.
    void ShapeChanged();

private:
    friend class Detail::PhysicsWorld;
    Vector3 _center = Vector3::Zero();
    bool _isTrigger = false;
    std::shared_ptr<PhysicMaterial> _material;
    Detail::ColliderEntry* _entry = nullptr;
};

}  // namespace Engine
