#pragma once
// The base of the joints: ties the rigid body on its object to a connected body
// (or to the world when none). The anchor and axes are in the object's local
// space; the connected anchor is taken from the poses when the joint is made.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Rigidbody;
namespace Detail {
struct JointEntry;
class PhysicsWorld;
}  // namespace Detail

class Joint : public Behaviour {
public:
    ~Joint() override;

    Rigidbody* ConnectedBody() const { return _connectedBody.Get(); }
    void SetConnectedBody(Rigidbody* body);
    Vector3 Anchor() const { return _anchor; }
    void SetAnchor(Vector3 anchor);
    // The primary axis (the hinge axis, the twist axis).
    Vector3 Axis() const { return _axis; }
    void SetAxis(Vector3 axis);
    // Whether the two bodies still collide with each other (false by default).
    bool EnableCollision() const { return _enableCollision; }
    void SetEnableCollision(bool enable);
    bool IsInWorld() const { return _entry != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    Joint() = default;
    void Changed();

private:
    friend class Detail::PhysicsWorld;
    Ref<Rigidbody> _connectedBody;
    Vector3 _anchor = Vector3::Zero();
    Vector3 _axis = Vector3::Right();
    bool _enableCollision = false;
    Detail::JointEntry* _entry = nullptr;
};

}  // namespace Engine
