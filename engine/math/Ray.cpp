/*
 * Builds a ray's text from its two vectors' own ToString, and streams that same text.
 */
#include "engine/math/Ray.h"

#include <ostream>

namespace Engine {

std::string Ray::ToString() const {
    std::string text = "Origin: ";
    text += _origin.ToString();
    text += ", Dir: ";
    text += _direction.ToString();
    return text;
}

std::ostream& operator<<(std::ostream& os, const Ray& ray) {
    return os << ray.ToString();
}

}  // namespace Engine
