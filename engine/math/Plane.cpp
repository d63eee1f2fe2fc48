/*
 * Builds planes from a normal and a point or from three points, meets them with rays and prints
 * them; both setters normalise before deriving the distance, which is only right for a unit
 * normal.
 */
#include "engine/math/Plane.h"

#include <cstdio>
#include <ostream>

namespace Engine {

void Plane::SetNormalAndPosition(Vector3 normal, Vector3 point) {
    _normal = normal.Normalized();
    _distance = -Vector3::Dot(_normal, point);
}

void Plane::Set3Points(Vector3 a, Vector3 b, Vector3 c) {
    _normal = Vector3::Cross(b - a, c - a).Normalized();
    _distance = -Vector3::Dot(_normal, a);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    float along = Vector3::Dot(ray.Direction(), _normal);
    // Minus the origin's signed distance: from 5 above, straight down, -5 / -1 gives 5.
    float height = -Vector3::Dot(ray.Origin(), _normal) - _distance;
    if (Mathf::Approximately(along, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    enter = height / along;
    return enter > 0.0f;
}

std::string Plane::ToString() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, ", distance:%.2f)", static_cast<double>(_distance));
    std::string text = "(normal:";
    text += _normal.ToString();
    text += buffer;
    return text;
}

std::ostream& operator<<(std::ostream& os, const Plane& plane) {
    return os << plane.ToString();
}

}  // namespace Engine
