/*
 * Stores four floats as a value and works on all four alike, so w takes part in lengths, dot
 * products and comparisons just as x, y and z do. Set, Normalize and the compound operators write
 * in place, while the plain arithmetic operators return new vectors. Lengths flow from
 * SqrMagnitude through Magnitude into Normalized and Distance, so a change there reaches each of
 * them.
 */
#pragma once
// A 4D vector (homogeneous points, matrix columns, shader parameters).
// Equality is approximate: equal when less than about 1e-5 apart.
#include <iosfwd>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z), w(0.0f) {}
    constexpr Vector4(float x, float y) : x(x), y(y), z(0.0f), w(0.0f) {}
    // Leaves w at 0 unless told otherwise, which suits a direction; a homogeneous point needs 1
    // for a matrix's translation to affect it.
    constexpr explicit Vector4(Vector3 v, float w = 0.0f) : x(v.x), y(v.y), z(v.z), w(w) {}
    constexpr explicit Vector4(Vector2 v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}

    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    // A suitable start for a running Min, since any finite component replaces it; NegativeInfinity
    // does the same for Max.
    static constexpr Vector4 PositiveInfinity() {
        return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    }
    static constexpr Vector4 NegativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                Mathf::NegativeInfinity};
    }

    // 0..3 are x, y, z, w; other indices throw std::out_of_range.
    float& operator[](int index);
    float operator[](int index) const;

    void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }
    float Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    // The unit vector along this one; zero when the magnitude is 1e-5 or less.
    Vector4 Normalized() const;
    // A vector too short to normalize becomes zero, so the result is not certain to have length 1.
    void Normalize() { *this = Normalized(); }
    // "(x.xx, y.yy, z.zz, w.ww)".
    std::string ToString() const;

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b);
    static Vector4 Lerp(Vector4 a, Vector4 b, float t);  // t clamped to [0, 1]
    // Values of t outside [0, 1] extrapolate: from 0 to 10, t = 1.5 gives 15.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    // Stops at the target instead of passing it; the step is a distance, not a fraction.
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    // The part of vector that lies along onNormal, or zero when onNormal is almost zero.
    static Vector4 Project(Vector4 vector, Vector4 onNormal);

    constexpr Vector4& operator+=(Vector4 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        w += o.w;
        return *this;
    }
    constexpr Vector4& operator-=(Vector4 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        w -= o.w;
        return *this;
    }
    constexpr Vector4& operator*=(float d) {
        x *= d;
        y *= d;
        z *= d;
        w *= d;
        return *this;
    }
    constexpr Vector4& operator/=(float d) {
        x /= d;
        y /= d;
        z /= d;
        w /= d;
        return *this;
    }
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(Vector4 a) {
    return {-a.x, -a.y, -a.z, -a.w};
}
constexpr Vector4 operator*(Vector4 a, float d) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
}
constexpr Vector4 operator*(float d, Vector4 a) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
}
constexpr Vector4 operator/(Vector4 a, float d) {
    return {a.x / d, a.y / d, a.z / d, a.w / d};
}
// Compares the squared gap with the square of 1e-5, which avoids a root. Closeness does not chain:
// a may equal b and b equal c while a differs from c. Infinite or NaN components compare unequal
// even to themselves, because their difference is NaN.
constexpr bool operator==(Vector4 a, Vector4 b) {
    return (a - b).SqrMagnitude() < 9.99999944e-11f;
}
std::ostream& operator<<(std::ostream& os, Vector4 v);

}  // namespace Engine
