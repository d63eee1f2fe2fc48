/*
 * Describes the capsule to physics from its stored dimensions, and signals ShapeChanged after each
 * setter.
 */
#include "engine/physics/CapsuleCollider.h"

namespace Engine {

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}
void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}
void CapsuleCollider::SetDirection(int direction) {
    // An axis outside 0 to 2 becomes y: both -1 and 3 give 1.
    _direction = direction < 0 || direction > 2 ? 1 : direction;
    ShapeChanged();
}

ColliderShape CapsuleCollider::Describe() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.radius = _radius;
    s.height = _height;
    s.direction = _direction;
    return s;
}

}  // namespace Engine
