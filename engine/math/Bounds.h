#pragma once
// An axis-aligned box, kept as a centre and extents (half the size).
// Contains and Intersects count the faces as inside. Equality is approximate.
#include <iosfwd>
#include <string>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Bounds {
public:
    Bounds() = default;
    Bounds(Vector3 center, Vector3 size) : _center(center), _extents(size * 0.5f) {}

    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }
    Vector3 Size() const { return _extents * 2.0f; }
    void SetSize(Vector3 size) { _extents = size * 0.5f; }
    Vector3 Extents() const { return _extents; }
    void SetExtents(Vector3 extents) { _extents = extents; }
    Vector3 Min() const { return _center - _extents; }
    void SetMin(Vector3 min) { SetMinMax(min, Max()); }
    Vector3 Max() const { return _center + _extents; }
    void SetMax(Vector3 max) { SetMinMax(Min(), max); }
    void SetMinMax(Vector3 min, Vector3 max);

    // Grows the box just enough to hold point / bounds.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& bounds);
    // Grows the size (not the extents) by amount on every axis.
    void Expand(float amount) { _extents += Vector3::One() * (amount * 0.5f); }
    void Expand(Vector3 amount) { _extents += amount * 0.5f; }

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& bounds) const;
    // point itself when inside, otherwise the nearest point on the surface.
    Vector3 ClosestPoint(Vector3 point) const;
    float SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).SqrMagnitude(); }
    // Whether ray reaches the box. distance is where it enters, or 0 when the origin is
    // inside; it is left alone when the ray misses.
    bool IntersectRay(const Ray& ray, float& distance) const;
    bool IntersectRay(const Ray& ray) const;

    // "Center: (x.xx, y.yy, z.zz), Extents: (x.xx, y.yy, z.zz)".
    std::string ToString() const;

private:
    Vector3 _center;
    Vector3 _extents;
};

inline bool operator==(const Bounds& a, const Bounds& b) {
    return a.Center() == b.Center() && a.Extents() == b.Extents();
}
std::ostream& operator<<(std::ostream& os, const Bounds& bounds);

}  // namespace Engine
