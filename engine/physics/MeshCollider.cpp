/*
 * Stores the hull points or box size and reports either change through ShapeChanged(); Describe()
 * then picks the shape.
 */
#include "engine/physics/MeshCollider.h"

namespace Engine {

void MeshCollider::SetPoints(std::vector<Vector3> points) {
    _points = std::move(points);
    ShapeChanged();
}
void MeshCollider::SetSize(Vector3 size) {
    _size = size;
    ShapeChanged();
}

ColliderShape MeshCollider::Describe() const {
    ColliderShape s;
    // One to three points also give the box, since a hull needs four to enclose a volume.
    if (_points.size() >= 4) {
        s.kind = ColliderShape::Kind::Convex;
        s.points = _points;
    } else {
        s.kind = ColliderShape::Kind::Box;
        s.size = _size;
    }
    return s;
}

}  // namespace Engine
