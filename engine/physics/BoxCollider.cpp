/*
 * Describes the box to physics from its stored size, and signals ShapeChanged on each new size.
 */
#include "engine/physics/BoxCollider.h"

namespace Engine {

void BoxCollider::SetSize(Vector3 size) {
    _size = size;
    ShapeChanged();
}

ColliderShape BoxCollider::Describe() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.size = _size;
    return s;
}

}  // namespace Engine
