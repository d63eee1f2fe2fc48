/*
 * Supplies the 3D float vector's checked indexing, text output, interpolation, angles, projections
 * and motion steps. Lerp and Slerp clamp t and hand over to their unclamped versions;
 * SlerpUnclamped in turn falls back to a straight blend where there is no turn to make.
 * SignedAngle and ProjectOnPlane are built on Angle and Project, so they inherit how those treat
 * zero vectors. SmoothDamp also updates a velocity that the caller passes back in on the next
 * step.
 */
#include "engine/math/Vector3.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

#include "engine/math/Vector4.h"

namespace Engine {

namespace {

// Any unit vector perpendicular to the unit vector v.
Vector3 AnyPerpendicular(Vector3 v) {
    Vector3 candidate = Vector3::Cross(v, Vector3::Up());
    // A v within about 0.001 radians of the vertical leaves almost nothing of the first product;
    // such a v is far from Right, so the second one is usable.
    if (candidate.SqrMagnitude() < 1e-6f) candidate = Vector3::Cross(v, Vector3::Right());
    return candidate.Normalized();
}

}  // namespace

Vector3::Vector3(const Vector4& v) : x(v.x), y(v.y), z(v.z) {}

float& Vector3::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw std::out_of_range("Vector3 index out of range");
    }
}

float Vector3::operator[](int index) const {
    return const_cast<Vector3&>(*this)[index];
}

Vector3 Vector3::Normalized() const {
    float magnitude = Magnitude();
    return magnitude > 0.00001f ? *this / magnitude : Zero();
}

std::string Vector3::ToString() const {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(z));
    return buffer;
}

float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).Magnitude();
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    float magnitudeA = a.Magnitude();
    float magnitudeB = b.Magnitude();
    // Such short inputs have no usable direction, and a zero length would divide to NaN.
    if (magnitudeA < 0.00001f || magnitudeB < 0.00001f) return LerpUnclamped(a, b, t);
    Vector3 directionA = a / magnitudeA;
    Vector3 directionB = b / magnitudeB;
    float cosine = Mathf::Clamp(Dot(directionA, directionB), -1.0f, 1.0f);
    // The unit vector in the plane of a and b, perpendicular to a, on b's side.
    Vector3 across = directionB - directionA * cosine;
    float sine = across.Magnitude();
    if (sine < 1e-6f) {
        if (cosine > 0.0f) return LerpUnclamped(a, b, t);  // same direction: only the length changes
        across = AnyPerpendicular(directionA);             // opposite: any great circle will do
    } else {
        across /= sine;
    }
    // Uses both sine and cosine, which stays accurate near 0 and 180 degrees, where an arc cosine
    // alone loses precision. A t of 2 on vectors 90 degrees apart turns the full 180.
    float angle = Mathf::Atan2(sine, cosine) * t;
    Vector3 direction = directionA * Mathf::Cos(angle) + across * Mathf::Sin(angle);
    // The direction has unit length, so the length is blended apart from it: 2 and 4 at t 0.5 give
    // 3.
    return direction * Mathf::LerpUnclamped(magnitudeA, magnitudeB, t);
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 toTarget = target - current;
    float sqrDistance = toTarget.SqrMagnitude();
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / Mathf::Sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    float sqrMagnitude = vector.SqrMagnitude();
    if (sqrMagnitude <= maxLength * maxLength) return vector;
    return vector / Mathf::Sqrt(sqrMagnitude) * maxLength;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    float denominator = Mathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
    float sqrMagnitude = onNormal.SqrMagnitude();
    if (sqrMagnitude < Mathf::Epsilon) return Zero();
    // Dividing by the squared length cancels the length of onNormal: (2, 3, 4) onto (0, 2, 0) is 6
    // / 4 = 1.5 times it, or (0, 3, 0).
    return onNormal * (Dot(vector, onNormal) / sqrMagnitude);
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    return vector - Project(vector, planeNormal);
}

Vector3 Vector3::Reflect(Vector3 inDirection, Vector3 inNormal) {
    return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x): at x 0.4 it is about 0.670.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 originalTarget = target;
    Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    // From here target is a nearer point if the cap applied, so the spring sees a distance of at
    // most maxSpeed * smoothTime; an infinite maxSpeed leaves it unchanged.
    target = current - change;
    Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    // temp is built from the old velocity, so it has to be worked out before this line.
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;
    // Checks against the caller's target, not the capped one, and stops dead on passing it.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = Zero();
    }
    return output;
}

std::ostream& operator<<(std::ostream& os, Vector3 v) {
    return os << v.ToString();
}

}  // namespace Engine
