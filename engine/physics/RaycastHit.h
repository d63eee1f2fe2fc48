#pragma once
// One hit of a ray, sphere cast or sweep.
#include "engine/math/Vector3.h"

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

class RaycastHit {
public:
    RaycastHit() = default;
    RaycastHit(Vector3 point, Vector3 normal, float distance, Collider* collider)
        : _point(point), _normal(normal), _distance(distance), _collider(collider) {}

    Vector3 Point() const { return _point; }
    Vector3 Normal() const { return _normal; }
    float Distance() const { return _distance; }
    Collider* GetCollider() const { return _collider; }
    Rigidbody* GetRigidbody() const;
    // The body's transform, or the collider's when it is static.
    Transform* GetTransform() const;

private:
    Vector3 _point;
    Vector3 _normal;
    float _distance = 0.0f;
    Collider* _collider = nullptr;
};

}  // namespace Engine
