/*
 * Implements the box operations that need more than one expression. The box is stored as centre
 * and extents, so the queries first derive its corners with Min() and Max(), and growing it goes
 * through SetMinMax to convert corners back. The ray test narrows one parameter range axis by
 * axis.
 */
#include "engine/math/Bounds.h"

#include <ostream>
#include <utility>

namespace Engine {

// Expects min <= max on each axis; a swapped pair would give negative extents.
void Bounds::SetMinMax(Vector3 min, Vector3 max) {
    _extents = (max - min) * 0.5f;
    // Uses the extents just computed, so the order of these two lines matters.
    _center = min + _extents;
}

void Bounds::Encapsulate(Vector3 point) {
    SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& bounds) {
    // Two opposite corners are enough, because both boxes are axis-aligned.
    Encapsulate(bounds.Min());
    Encapsulate(bounds.Max());
}

bool Bounds::Contains(Vector3 point) const {
    Vector3 min = Min(), max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
           point.z <= max.z;
}

bool Bounds::Intersects(const Bounds& bounds) const {
    Vector3 min = Min(), max = Max(), otherMin = bounds.Min(), otherMax = bounds.Max();
    return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
           min.z <= otherMax.z && max.z >= otherMin.z;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    Vector3 min = Min(), max = Max();
    return {Mathf::Clamp(point.x, min.x, max.x), Mathf::Clamp(point.y, min.y, max.y),
            Mathf::Clamp(point.z, min.z, max.z)};
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slabs: intersect the ray's parameter ranges inside each pair of faces.
    Vector3 origin = ray.Origin(), direction = ray.Direction(), min = Min(), max = Max();
    float enter = Mathf::NegativeInfinity;
    float exit = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        float o = origin[axis], d = direction[axis];
        // A ray parallel to these faces never crosses them, and dividing by d would blow up. It
        // either stays between them, putting no limit on the range, or misses.
        if (Mathf::Abs(d) < 1e-8f) {
            if (o < min[axis] || o > max[axis]) return false;
            continue;
        }
        float t0 = (min[axis] - o) / d;
        float t1 = (max[axis] - o) / d;
        // A negative direction meets the max face first. From y = 6 going down to faces at -1 and
        // 1, the values are 7 and 5, swapped to 5 and 7.
        if (t0 > t1) std::swap(t0, t1);
        enter = Mathf::Max(enter, t0);
        exit = Mathf::Min(exit, t1);
    }
    // Misses when the ranges do not overlap, or when the box lies wholly behind the origin (exit
    // below 0).
    if (exit < Mathf::Max(enter, 0.0f)) return false;
    distance = Mathf::Max(enter, 0.0f);
    return true;
}

bool Bounds::IntersectRay(const Ray& ray) const {
    float distance = 0.0f;
    return IntersectRay(ray, distance);
}

std::string Bounds::ToString() const {
    std::string text = "Center: ";
    text += _center.ToString();
    text += ", Extents: ";
    text += _extents.ToString();
    return text;
}

std::ostream& operator<<(std::ostream& os, const Bounds& bounds) {
    return os << bounds.ToString();
}

}  // namespace Engine
