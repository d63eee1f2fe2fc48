#include "engine/math/Ray.h"

#include <ostream>

namespace Engine {

std::string Ray::ToString() const { return "Origin: " + _origin.ToString() + ", Dir: " + _direction.ToString(); }

std::ostream& operator<<(std::ostream& os, const Ray& ray) { return os << ray.ToString(); }

}  // namespace Engine
