#pragma once
// One contact of a collision, seen from the receiving side: the normal points
// from the other collider towards this one.
#include "engine/math/Vector3.h"

namespace Engine {

class Collider;

class ContactPoint {
public:
    ContactPoint() = default;
    ContactPoint(Vector3 point, Vector3 normal, float separation, Collider* thisCollider,
                 Collider* otherCollider)
        : _point(point),
          _normal(normal),
          _separation(separation),
          _this(thisCollider),
          _other(otherCollider) {}

    Vector3 Point() const { return _point; }
    Vector3 Normal() const { return _normal; }
    // Negative while the shapes overlap.
    float Separation() const { return _separation; }
    Collider* ThisCollider() const { return _this; }
    Collider* OtherCollider() const { return _other; }

private:
    Vector3 _point;
    Vector3 _normal;
    float _separation = 0.0f;
    Collider* _this = nullptr;
    Collider* _other = nullptr;
};

}  // namespace Engine
