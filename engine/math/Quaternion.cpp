/*
 * Builds rotations from Euler angles, an axis and angle, directions or a set of axes, converts
 * them back, blends them and applies them to vectors. Angles enter and leave in degrees and are
 * radians only inside. A quaternion and its negative are the same rotation, so Angle ignores the
 * sign of the dot product and the blends flip one input when it is negative. Applying a rotation
 * assumes unit length, so the blends and FromAxes end in Normalized. Inputs that define no
 * rotation, such as a zero axis, give the identity.
 */
#include "engine/math/Quaternion.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace Engine {

namespace {

// Above this |dot| two unit quaternions are treated as the same rotation.
constexpr float SAME_ROTATION_DOT = 0.999999f;

// Works on all four components, so the result generally has to be normalised before it is a
// rotation again. The same holds for Sum.
Quaternion Scaled(Quaternion q, float s) {
    return {q.x * s, q.y * s, q.z * s, q.w * s};
}
Quaternion Sum(Quaternion a, Quaternion b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

// Degrees in [0, 360).
float WrapDegrees(float degrees) {
    degrees = Mathf::Repeat(degrees, 360.0f);
    // Rounding can lift a tiny negative angle to 360 itself, which must read as 0.
    if (degrees >= 360.0f) degrees = 0.0f;
    return degrees + 0.0f;  // no negative zero
}

}  // namespace

// Z turns first, then X, then Y. Euler(0, 90, 0) has sy and cy of about 0.7071 and the other sines
// 0, giving (0, 0.7071, 0, 0.7071).
Quaternion Quaternion::Euler(float x, float y, float z) {
    float halfX = x * Mathf::Deg2Rad * 0.5f;
    float halfY = y * Mathf::Deg2Rad * 0.5f;
    float halfZ = z * Mathf::Deg2Rad * 0.5f;
    float sx = Mathf::Sin(halfX), cx = Mathf::Cos(halfX);
    float sy = Mathf::Sin(halfY), cy = Mathf::Cos(halfY);
    float sz = Mathf::Sin(halfZ), cz = Mathf::Cos(halfZ);
    // Expanded product Ry * Rx * Rz.
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

// Pitch comes from m12 alone, which is -sin(pitch). The pairs for yaw and roll share the factor
// cos(pitch), which Atan2 cancels. Results are wrapped, so a pitch of -30 reads back as 330.
Vector3 Quaternion::EulerAngles() const {
    Quaternion q = Normalized();
    // Elements of the rotation matrix Ry * Rx * Rz that the angles are read from.
    float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    // Rounding can push the value just past 1, where the arcsine is undefined.
    float sinPitch = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float pitch, yaw, roll;  // about X, Y and Z
    if (Mathf::Abs(sinPitch) > 0.999999f) {
        // Gimbal lock: Y and Z turn about the same axis; put it all in Y.
        pitch = sinPitch > 0.0f ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
        // With roll taken as 0, m00 is cos(yaw) and m20 is -sin(yaw). The usual pair m02 and m22
        // is close to 0 here and would give noise.
        yaw = Mathf::Atan2(-m20, m00);
        roll = 0.0f;
    } else {
        pitch = Mathf::Asin(sinPitch);
        yaw = Mathf::Atan2(m02, m22);
        roll = Mathf::Atan2(m10, m11);
    }
    return {WrapDegrees(pitch * Mathf::Rad2Deg), WrapDegrees(yaw * Mathf::Rad2Deg),
            WrapDegrees(roll * Mathf::Rad2Deg)};
}

// The quaternion holds half the angle: 180 degrees about Y gives (0, 1, 0, 0).
Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    Vector3 unit = axis.Normalized();
    if (unit == Vector3::Zero()) return Identity();
    float half = angle * Mathf::Deg2Rad * 0.5f;
    float s = Mathf::Sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, Mathf::Cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = Normalized();
    float halfSine = Mathf::Sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    // halfSine is never negative, so the angle lies in 0 to 360, above 180 when w is negative.
    angle = 2.0f * Mathf::Atan2(halfSine, q.w) * Mathf::Rad2Deg;
    // Near 0 or 360 degrees no axis is defined and the division below would blow up, so a fixed
    // unit axis is given.
    if (halfSine < 1e-6f) {
        axis = Vector3::Right();
        return;
    }
    axis = Vector3(q.x, q.y, q.z) / halfSine;
}

// upwards is only a hint: it fixes right, and the true up is then Cross(f, right), which is unit
// length because f and right are perpendicular unit vectors.
Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) return Identity();
    Vector3 right = Vector3::Cross(upwards, f);
    float rightLength = right.Magnitude();
    // upwards is zero or parallel to f, so it cannot fix the roll; take the direct turn from +Z
    // instead.
    if (rightLength < 1e-6f) return FromToRotation(Vector3::Forward(), f);
    right /= rightLength;
    return FromAxes(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    Vector3 from = fromDirection.Normalized();
    Vector3 to = toDirection.Normalized();
    if (from == Vector3::Zero() || to == Vector3::Zero()) return Identity();
    float cosine = Vector3::Dot(from, to);
    // The half-way formula below fails here, as both the cross product and 1 + cosine go to 0.
    if (cosine < -SAME_ROTATION_DOT) {
        // Opposite directions: half a turn about any axis across from.
        Vector3 axis = Vector3::Cross(Vector3::Right(), from);
        // from lies along X, so the first cross product vanished; Up is then certain to be across
        // it.
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), from);
        return AngleAxis(180.0f, axis);
    }
    // Half-way quaternion: (from x to, 1 + from . to), normalised, halves the angle.
    Vector3 cross = Vector3::Cross(from, to);
    // From +Z to +X the cross product is (0, 1, 0) and the cosine 0, so (0, 1, 0, 1) normalises to
    // 90 degrees about Y.
    return Quaternion(cross.x, cross.y, cross.z, 1.0f + cosine).Normalized();
}

// The axes must be perpendicular unit vectors with Cross(right, up) equal to forward; a mirrored
// set is not a rotation.
Quaternion Quaternion::FromAxes(Vector3 right, Vector3 up, Vector3 forward) {
    // Matrix with the axes as columns: m(row, column).
    float m00 = right.x, m01 = up.x, m02 = forward.x;
    float m10 = right.y, m11 = up.y, m12 = forward.y;
    float m20 = right.z, m21 = up.z, m22 = forward.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // The trace is 4 * w * w - 1, so a positive one means w is large enough to divide by.
    // Otherwise the largest diagonal entry picks the largest of x, y and z. The identity has trace
    // 3, s = 0.25 and w = 1.
    if (trace > 0.0f) {
        float s = 0.5f / Mathf::Sqrt(trace + 1.0f);
        q = {(m21 - m12) * s, (m02 - m20) * s, (m10 - m01) * s, 0.25f / s};
    } else if (m00 > m11 && m00 > m22) {
        // Half a turn about X has the diagonal 1, -1, -1, so s is 4 and x is 1.
        float s = 2.0f * Mathf::Sqrt(1.0f + m00 - m11 - m22);
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = 2.0f * Mathf::Sqrt(1.0f + m11 - m00 - m22);
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = 2.0f * Mathf::Sqrt(1.0f + m22 - m00 - m11);
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Quaternion Quaternion::Normalized() const {
    float length = Mathf::Sqrt(Dot(*this, *this));
    if (length < 1e-15f) return Identity();
    return Scaled(*this, 1.0f / length);
}

// Expects unit inputs. The cut-off makes angles below about 0.16 degrees count as exactly 0, where
// the arccosine is mostly rounding error.
float Quaternion::Angle(Quaternion a, Quaternion b) {
    float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return dot > SAME_ROTATION_DOT ? 0.0f : Mathf::Acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    // Negating b keeps its rotation but makes the blend take the shorter way round.
    if (Dot(a, b) < 0.0f) b = Scaled(b, -1.0f);
    return Sum(Scaled(a, 1.0f - t), Scaled(b, t)).Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

// The sine weights turn at a steady rate, unlike LerpUnclamped. A t outside 0 to 1 carries on past
// the ends.
Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {
        b = Scaled(b, -1.0f);
        cosine = -cosine;
    }
    // The sine below nears 0 for close inputs, and a straight blend is almost the same there.
    if (cosine > 0.9995f) return Sum(Scaled(a, 1.0f - t), Scaled(b, t)).Normalized();
    float angle = Mathf::Acos(Mathf::Min(cosine, 1.0f));
    float sine = Mathf::Sin(angle);
    float weightA = Mathf::Sin((1.0f - t) * angle) / sine;
    float weightB = Mathf::Sin(t * angle) / sine;
    return Sum(Scaled(a, weightA), Scaled(b, weightB)).Normalized();
}

// Turns the fraction maxDegreesDelta / angle of the way: 10 out of 40 degrees is t = 0.25. The cap
// at 1 prevents overshoot; a negative delta turns away from to.
Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Besides avoiding a division by 0, this lands exactly on to once the rest is under Angle's
    // cut-off.
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float& Quaternion::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
        default:
            throw std::out_of_range("Quaternion index out of range");
    }
}

float Quaternion::operator[](int index) const {
    return const_cast<Quaternion&>(*this)[index];
}

std::string Quaternion::ToString() const {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "(%.5f, %.5f, %.5f, %.5f)", static_cast<double>(x),
                  static_cast<double>(y), static_cast<double>(z), static_cast<double>(w));
    return buffer;
}

// Needs a unit quaternion. For 90 degrees about Y and the point (0, 0, 1), t is (1.414, 0, 0), the
// second term (1, 0, 0) and the third (0, 0, -1), which add up to (1, 0, 0).
Vector3 operator*(Quaternion rotation, Vector3 point) {
    // v + w t + u x t with u the vector part and t = 2 u x v.
    Vector3 u(rotation.x, rotation.y, rotation.z);
    Vector3 t = 2.0f * Vector3::Cross(u, point);
    return point + rotation.w * t + Vector3::Cross(u, t);
}

std::ostream& operator<<(std::ostream& os, Quaternion q) {
    return os << q.ToString();
}

}  // namespace Engine
