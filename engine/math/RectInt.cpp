#include "engine/math/RectInt.h"

#include <ostream>

namespace Engine {

std::string RectInt::ToString() const {
    return "(x:" + std::to_string(_x) + ", y:" + std::to_string(_y) + ", width:" + std::to_string(_width) +
           ", height:" + std::to_string(_height) + ")";
}

std::ostream& operator<<(std::ostream& os, const RectInt& rect) { return os << rect.ToString(); }

}  // namespace Engine
