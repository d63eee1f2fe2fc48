#pragma once
// A 2D vector or point. Equality is approximate: two vectors are equal when
// they are less than about 1e-5 apart.
#include <iosfwd>
#include <string>

#include "engine/math/Mathf.h"

namespace Engine {

struct Vector3;
struct Vector4;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}
    explicit Vector2(const Vector3& v);  // drops z
    explicit Vector2(const Vector4& v);  // drops z and w

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 PositiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector2 NegativeInfinity() { return {Mathf::NegativeInfinity, Mathf::NegativeInfinity}; }

    // 0 is x, 1 is y; other indices throw std::out_of_range.
    float& operator[](int index);
    float operator[](int index) const;

    void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }
    float Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // The unit vector along this one; zero when the magnitude is 1e-5 or less.
    Vector2 Normalized() const;
    void Normalize() { *this = Normalized(); }
    // "(x.xx, y.yy)".
    std::string ToString() const;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);  // t clamped to [0, 1]
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Min(Vector2 a, Vector2 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    // Unsigned angle in degrees, [0, 180].
    static float Angle(Vector2 from, Vector2 to);
    // Angle in degrees, positive counter-clockwise (from +X towards +Y).
    static float SignedAngle(Vector2 from, Vector2 to);
    static Vector2 Reflect(Vector2 inDirection, Vector2 inNormal);
    // The vector turned 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // Vector version of Mathf::SmoothDamp: the spring acts along the line to target.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float d) {
        x *= d;
        y *= d;
        return *this;
    }
    constexpr Vector2& operator/=(float d) {
        x /= d;
        y /= d;
        return *this;
    }
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(Vector2 a) {
    return {-a.x, -a.y};
}
constexpr Vector2 operator*(Vector2 a, float d) {
    return {a.x * d, a.y * d};
}
constexpr Vector2 operator*(float d, Vector2 a) {
    return {a.x * d, a.y * d};
}
constexpr Vector2 operator/(Vector2 a, float d) {
    return {a.x / d, a.y / d};
}
constexpr bool operator==(Vector2 a, Vector2 b) {
    return (a - b).SqrMagnitude() < 9.99999944e-11f;
}
std::ostream& operator<<(std::ostream& os, Vector2 v);

}  // namespace Engine
