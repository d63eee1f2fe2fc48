#pragma once
// A 3D vector or point in the engine's left-handed space: +X right, +Y up,
// +Z forward. Equality is approximate: two vectors are equal when they are
// less than about 1e-5 apart.
#include <iosfwd>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace Engine {

struct Vector4;

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector3(float x, float y) : x(x), y(y), z(0.0f) {}
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
    explicit Vector3(const Vector4& v);  // drops w

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 PositiveInfinity() {
        return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    }
    static constexpr Vector3 NegativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    // 0 is x, 1 is y, 2 is z; other indices throw std::out_of_range.
    float& operator[](int index);
    float operator[](int index) const;

    void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }
    float Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    // The unit vector along this one; zero when the magnitude is 1e-5 or less.
    Vector3 Normalized() const;
    void Normalize() { *this = Normalized(); }
    // "(x.xx, y.yy, z.zz)".
    std::string ToString() const;

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // In this left-handed space Cross(Right, Up) is Forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b);
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);  // t clamped to [0, 1]
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Spherical: turns the direction at a constant rate and lerps the length.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);  // t clamped to [0, 1]
    static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // Unsigned angle in degrees, [0, 180].
    static float Angle(Vector3 from, Vector3 to);
    // Angle in degrees, positive when from turns to to clockwise seen from the tip of axis
    // (the same sense as Quaternion::AngleAxis). SignedAngle(Forward, Right, Up) is 90.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    // The part of vector along onNormal (any length); zero for a zero onNormal.
    static Vector3 Project(Vector3 vector, Vector3 onNormal);
    // The part of vector across planeNormal (any length).
    static Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal);
    // Mirror of inDirection off the plane with the unit normal inNormal.
    static Vector3 Reflect(Vector3 inDirection, Vector3 inNormal);
    // Vector version of Mathf::SmoothDamp: the spring acts along the line to target.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float d) {
        x *= d;
        y *= d;
        z *= d;
        return *this;
    }
    constexpr Vector3& operator/=(float d) {
        x /= d;
        y /= d;
        z /= d;
        return *this;
    }
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(Vector3 a) {
    return {-a.x, -a.y, -a.z};
}
constexpr Vector3 operator*(Vector3 a, float d) {
    return {a.x * d, a.y * d, a.z * d};
}
constexpr Vector3 operator*(float d, Vector3 a) {
    return {a.x * d, a.y * d, a.z * d};
}
constexpr Vector3 operator/(Vector3 a, float d) {
    return {a.x / d, a.y / d, a.z / d};
}
constexpr bool operator==(Vector3 a, Vector3 b) {
    return (a - b).SqrMagnitude() < 9.99999944e-11f;
}
std::ostream& operator<<(std::ostream& os, Vector3 v);

}  // namespace Engine
