#pragma once
// A rotation as a unit quaternion (x, y, z, w), w being the scalar part.
//
// - Conventions: left-handed space (+X right, +Y up, +Z forward), angles in
//   degrees, a positive angle turns clockwise seen from the tip of its axis
//   (Euler(0, 90, 0) turns Forward into Right).
// - Euler(x, y, z) turns about Z first, then X, then Y: Ry * Rx * Rz.
// - a * b is the rotation b followed by a; q * v rotates the vector v.
// - A default-constructed Quaternion is the identity.
// - Equality is approximate (dot product above 0.999999), and sign-sensitive:
//   q and -q are the same rotation but do not compare equal. Angle() treats
//   them as the same.
#include <iosfwd>
#include <string>

#include "engine/math/Vector3.h"

namespace Engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // Euler angles giving this rotation, each in [0, 360); x comes back in [0, 90] or [270, 360).
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 euler) { *this = Euler(euler); }

    // angle degrees about axis (need not be unit length); identity for a zero axis.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // The angle in [0, 360] and the unit axis of this rotation; the X axis for the identity.
    void ToAngleAxis(float& angle, Vector3& axis) const;

    // The rotation turning Forward to forward and Up as close as possible to upwards.
    // Identity for a zero forward; when upwards is parallel to forward, the shortest
    // turn from Forward is used.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::Up());
    // The shortest rotation turning the direction from into the direction to.
    static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);
    // The rotation turning Right, Up and Forward into the given orthonormal axes.
    static Quaternion FromAxes(Vector3 right, Vector3 up, Vector3 forward);

    // The opposite rotation (the conjugate: the argument must be a unit quaternion).
    static constexpr Quaternion Inverse(Quaternion rotation) {
        return {-rotation.x, -rotation.y, -rotation.z, rotation.w};
    }
    // Unit length copy; the identity when the length is (nearly) zero.
    Quaternion Normalized() const;
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Degrees of turn between two rotations, [0, 180].
    static float Angle(Quaternion a, Quaternion b);

    // Normalised linear blend on the short arc; t clamped to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Constant angular speed on the short arc; t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegreesDelta (negative turns away).
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    // 0..3 are x, y, z, w; other indices throw std::out_of_range.
    float& operator[](int index);
    float operator[](int index) const;
    // "(x.xxxxx, y.yyyyy, z.zzzzz, w.wwwww)".
    std::string ToString() const;
};

// The rotation b followed by a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
// point rotated by rotation.
Vector3 operator*(Quaternion rotation, Vector3 point);
constexpr bool operator==(Quaternion a, Quaternion b) {
    return Quaternion::Dot(a, b) > 0.999999f;
}
std::ostream& operator<<(std::ostream& os, Quaternion q);

}  // namespace Engine
