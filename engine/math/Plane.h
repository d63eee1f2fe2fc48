#pragma once
// An infinite plane: the points p with Dot(Normal(), p) + Distance() == 0.
// The normal is kept unit length; the side it points to is the positive side.
// A default-constructed plane is the ground (normal Up through the origin).
#include <iosfwd>
#include <string>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Plane {
public:
    Plane() = default;
    Plane(Vector3 normal, float distance) : _normal(normal.Normalized()), _distance(distance) {}
    Plane(Vector3 normal, Vector3 point) { SetNormalAndPosition(normal, point); }
    // Through three points; the normal is Cross(b - a, c - a), normalised.
    Plane(Vector3 a, Vector3 b, Vector3 c) { Set3Points(a, b, c); }

    Vector3 Normal() const { return _normal; }
    void SetNormal(Vector3 normal) { _normal = normal.Normalized(); }
    float Distance() const { return _distance; }
    void SetDistance(float distance) { _distance = distance; }
    void SetNormalAndPosition(Vector3 normal, Vector3 point);
    void Set3Points(Vector3 a, Vector3 b, Vector3 c);

    // The same plane facing the other way.
    Plane Flipped() const { return {-_normal, -_distance}; }
    void Flip() { *this = Flipped(); }
    // The plane moved by translation.
    void Translate(Vector3 translation) { _distance -= Vector3::Dot(_normal, translation); }

    // Signed: positive on the normal's side.
    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(_normal, point) + _distance; }
    // True on the normal's side (points on the plane are not).
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    bool SameSide(Vector3 a, Vector3 b) const { return GetSide(a) == GetSide(b); }
    Vector3 ClosestPointOnPlane(Vector3 point) const { return point - _normal * GetDistanceToPoint(point); }

    // Where ray meets the plane. enter is the distance along the ray; the result is true
    // only for a hit ahead of the origin. A hit behind gives false with a negative enter;
    // a ray parallel to the plane gives false with enter 0.
    bool Raycast(const Ray& ray, float& enter) const;

    // "(normal:(x.xx, y.yy, z.zz), distance:d.dd)".
    std::string ToString() const;

private:
    Vector3 _normal = Vector3::Up();
    float _distance = 0.0f;
};

std::ostream& operator<<(std::ostream& os, const Plane& plane);

}  // namespace Engine
