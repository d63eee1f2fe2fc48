/*
 * Holds the integer vector's checked indexing, text output and distance, with both index overloads
 * sharing one range check.
 */
#include "engine/math/Vector2Int.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace Engine {

int& Vector2Int::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw std::out_of_range("Vector2Int index out of range");
    }
}

int Vector2Int::operator[](int index) const {
    return const_cast<Vector2Int&>(*this)[index];
}

std::string Vector2Int::ToString() const {
    // Two 32-bit ints of up to 11 characters each, the punctuation and the terminator take at most
    // 27 bytes.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "(%d, %d)", x, y);
    return buffer;
}

float Vector2Int::Distance(Vector2Int a, Vector2Int b) {
    return (a - b).Magnitude();
}

std::ostream& operator<<(std::ostream& os, Vector2Int v) {
    return os << v.ToString();
}

}  // namespace Engine
