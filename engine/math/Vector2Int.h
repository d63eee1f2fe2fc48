/*
 * Does component-wise integer arithmetic and crosses to and from floats only on request.
 * Conversion to Vector2 is explicit, and the way back goes through FloorToInt, CeilToInt or
 * RoundToInt, so the caller names the rounding. Lengths are squared and summed as ints, then
 * turned to float for the root.
 */
#pragma once
// A 2D vector of ints (grid cells, pixel coordinates). Equality is exact.
#include <iosfwd>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace Engine {

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}

    static constexpr Vector2Int Zero() { return {0, 0}; }
    static constexpr Vector2Int One() { return {1, 1}; }
    static constexpr Vector2Int Up() { return {0, 1}; }
    static constexpr Vector2Int Down() { return {0, -1}; }
    static constexpr Vector2Int Left() { return {-1, 0}; }
    static constexpr Vector2Int Right() { return {1, 0}; }

    // 0 is x, 1 is y; other indices throw std::out_of_range.
    int& operator[](int index);
    int operator[](int index) const;

    void Set(int newX, int newY) {
        x = newX;
        y = newY;
    }
    float Magnitude() const { return Mathf::Sqrt(static_cast<float>(SqrMagnitude())); }
    // The sum must fit in an int: it does while both components stay within 32767 of zero, and
    // Magnitude and Distance inherit that limit.
    constexpr int SqrMagnitude() const { return x * x + y * y; }
    // Clamps each component into [min, max] of that component.
    constexpr void Clamp(Vector2Int min, Vector2Int max) {
        // Works in place, each axis on its own: (10, -10) held to (0, 0) and (5, 5) becomes (5,
        // 0).
        x = Mathf::Clamp(x, min.x, max.x);
        y = Mathf::Clamp(y, min.y, max.y);
    }
    // "(x, y)".
    std::string ToString() const;
    // Floats hold every int exactly only up to 16777216 in size, so larger components may be
    // rounded.
    explicit operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    // Straight-line length, not grid steps: (0, 0) to (3, 4) is 5, not 7.
    static float Distance(Vector2Int a, Vector2Int b);
    static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    // Rounds down below zero too, so -0.5 goes to cell -1 and not 0.
    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }

    constexpr Vector2Int& operator+=(Vector2Int o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2Int& operator-=(Vector2Int o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
};

constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2Int operator-(Vector2Int a) {
    return {-a.x, -a.y};
}
constexpr Vector2Int operator*(Vector2Int a, int d) {
    return {a.x * d, a.y * d};
}
constexpr Vector2Int operator*(int d, Vector2Int a) {
    return {a.x * d, a.y * d};
}
// Integer division, truncating towards zero.
constexpr Vector2Int operator/(Vector2Int a, int d) {
    // -7 / 2 gives -3, where flooring would give -4; d must not be zero.
    return {a.x / d, a.y / d};
}
constexpr bool operator==(Vector2Int a, Vector2Int b) {
    return a.x == b.x && a.y == b.y;
}
std::ostream& operator<<(std::ostream& os, Vector2Int v);

}  // namespace Engine
