/*
 * Holds three ints as a plain value and does its arithmetic one axis at a time, passing and
 * returning copies. Lengths leave the integer domain only at the final square root, while the
 * static conversions bring a float vector back to the grid by a chosen rounding. Sums and products
 * are plain int arithmetic, so results must fit in an int.
 */
#pragma once
// A 3D vector of ints (voxel cells, grid coordinates). Equality is exact.
#include <iosfwd>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x, int y, int z) : x(x), y(y), z(z) {}
    constexpr Vector3Int(int x, int y) : x(x), y(y), z(0) {}

    static constexpr Vector3Int Zero() { return {0, 0, 0}; }
    static constexpr Vector3Int One() { return {1, 1, 1}; }
    static constexpr Vector3Int Up() { return {0, 1, 0}; }
    static constexpr Vector3Int Down() { return {0, -1, 0}; }
    static constexpr Vector3Int Left() { return {-1, 0, 0}; }
    static constexpr Vector3Int Right() { return {1, 0, 0}; }
    static constexpr Vector3Int Forward() { return {0, 0, 1}; }
    static constexpr Vector3Int Back() { return {0, 0, -1}; }

    // 0 is x, 1 is y, 2 is z; other indices throw std::out_of_range.
    int& operator[](int index);
    // Returns a copy, so a const vector cannot be changed through its index.
    int operator[](int index) const;

    void Set(int newX, int newY, int newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }
    float Magnitude() const { return Mathf::Sqrt(static_cast<float>(SqrMagnitude())); }
    // The sum is built in int, and Magnitude and Distance rest on it: a lone component may be at
    // most 46340 in size, since 46341 squared exceeds a 32-bit int.
    constexpr int SqrMagnitude() const { return x * x + y * y + z * z; }
    // Clamps each component into [min, max] of that component.
    constexpr void Clamp(Vector3Int min, Vector3Int max) {
        x = Mathf::Clamp(x, min.x, max.x);
        y = Mathf::Clamp(y, min.y, max.y);
        z = Mathf::Clamp(z, min.z, max.z);
    }
    // "(x, y, z)".
    std::string ToString() const;
    // Explicit, as precision can be lost: a float holds all whole numbers exactly only up to
    // 16777216, so 16777217 gets rounded.
    explicit operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    static float Distance(Vector3Int a, Vector3Int b);
    static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // Picks per axis, so the result may equal neither input: (1, 5, 0) and (3, 2, 4) give (1, 2,
    // 0).
    static constexpr Vector3Int Min(Vector3Int a, Vector3Int b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3Int Max(Vector3Int a, Vector3Int b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // Rounds down rather than towards zero, so -0.1 lands in cell -1 and cells keep equal width
    // across the origin.
    static Vector3Int FloorToInt(Vector3 v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(Vector3 v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
    static Vector3Int RoundToInt(Vector3 v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }

    constexpr Vector3Int& operator+=(Vector3Int o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3Int& operator-=(Vector3Int o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
};

constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3Int operator-(Vector3Int a) {
    return {-a.x, -a.y, -a.z};
}
constexpr Vector3Int operator*(Vector3Int a, int d) {
    return {a.x * d, a.y * d, a.z * d};
}
constexpr Vector3Int operator*(int d, Vector3Int a) {
    return {a.x * d, a.y * d, a.z * d};
}
// Integer division, truncating towards zero.
constexpr Vector3Int operator/(Vector3Int a, int d) {
    // The divisor must not be zero. -7 / 2 gives -3 here, where flooring would give -4.
    return {a.x / d, a.y / d, a.z / d};
}
constexpr bool operator==(Vector3Int a, Vector3Int b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
std::ostream& operator<<(std::ostream& os, Vector3Int v);

}  // namespace Engine
