/*
 * Supplies checked indexing, text output and distance for the integer vector, with the const index
 * operator and the stream operator each delegating to a sibling.
 */
#include "engine/math/Vector3Int.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace Engine {

int& Vector3Int::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw std::out_of_range("Vector3Int index out of range");
    }
}

int Vector3Int::operator[](int index) const {
    return const_cast<Vector3Int&>(*this)[index];
}

std::string Vector3Int::ToString() const {
    // Three 32-bit ints need at most 11 characters each, so text and terminator take 40 bytes.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "(%d, %d, %d)", x, y, z);
    return buffer;
}

float Vector3Int::Distance(Vector3Int a, Vector3Int b) {
    return (a - b).Magnitude();
}

std::ostream& operator<<(std::ostream& os, Vector3Int v) {
    return os << v.ToString();
}

}  // namespace Engine
