/*
 * Keeps the radius as given, signals each change through ShapeChanged and describes the sphere
 * with it unscaled.
 */
#include "engine/physics/SphereCollider.h"

namespace Engine {

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::Describe() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.radius = _radius;
    return s;
}

}  // namespace Engine
