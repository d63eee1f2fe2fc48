#pragma once
// A half-line: an origin and a unit direction (normalised on the way in).
#include <iosfwd>
#include <string>

#include "engine/math/Vector3.h"

namespace Engine {

class Ray {
public:
    Ray() = default;  // from the origin along Forward
    Ray(Vector3 origin, Vector3 direction) : _origin(origin), _direction(direction.Normalized()) {}

    Vector3 Origin() const { return _origin; }
    void SetOrigin(Vector3 origin) { _origin = origin; }
    Vector3 Direction() const { return _direction; }
    void SetDirection(Vector3 direction) { _direction = direction.Normalized(); }

    Vector3 GetPoint(float distance) const { return _origin + _direction * distance; }
    // "Origin: (x.xx, y.yy, z.zz), Dir: (x.xx, y.yy, z.zz)".
    std::string ToString() const;

private:
    Vector3 _origin;
    Vector3 _direction = Vector3::Forward();
};

std::ostream& operator<<(std::ostream& os, const Ray& ray);

}  // namespace Engine
