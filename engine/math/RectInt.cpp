/*
 * Writes an integer rectangle as text and streams it.
 */
#include "engine/math/RectInt.h"

#include <cstdio>
#include <ostream>

namespace Engine {

std::string RectInt::ToString() const {
    // Four 32-bit ints of at most 11 characters, 25 fixed characters and the terminator need 70
    // bytes.
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "(x:%d, y:%d, width:%d, height:%d)", _x, _y, _width, _height);
    return buffer;
}

std::ostream& operator<<(std::ostream& os, const RectInt& rect) {
    return os << rect.ToString();
}

}  // namespace Engine
