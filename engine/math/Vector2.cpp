/*
 * Supplies the 2D float vector's checked indexing, text output, conversions, angles and motion
 * steps. The static functions build on the header's inline operators and return new values.
 * SmoothDamp alone also writes back, to a velocity that the caller keeps from one step to the
 * next.
 */
#include "engine/math/Vector2.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}
Vector2::Vector2(const Vector4& v) : x(v.x), y(v.y) {}

float& Vector2::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw std::out_of_range("Vector2 index out of range");
    }
}

float Vector2::operator[](int index) const {
    // Shares the range check with the other overload; the cast is only used to read the element,
    // which is returned by value.
    return const_cast<Vector2&>(*this)[index];
}

Vector2 Vector2::Normalized() const {
    float magnitude = Magnitude();
    return magnitude > 0.00001f ? *this / magnitude : Zero();
}

std::string Vector2::ToString() const {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f)", static_cast<double>(x), static_cast<double>(y));
    return buffer;
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).Magnitude();
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    Vector2 toTarget = target - current;
    float sqrDistance = toTarget.SqrMagnitude();
    // Zero distance must return here, since the division below would give NaN. The sign test is
    // needed because squaring hides the sign: a step of -30 over a distance of 10 would otherwise
    // count as 900 against 100 and jump to the target instead of away from it.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / Mathf::Sqrt(sqrDistance) * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    float sqrMagnitude = vector.SqrMagnitude();
    if (sqrMagnitude <= maxLength * maxLength) return vector;
    return vector / Mathf::Sqrt(sqrMagnitude) * maxLength;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    float denominator = Mathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the ratio slightly past 1, where an arc cosine is NaN.
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The sign comes from the 2D cross product: Right to Up gives 1 * 1 - 0 * 0 = 1, so +90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::Reflect(Vector2 inDirection, Vector2 inNormal) {
    return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector2 originalTarget = target;
    Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    Vector2 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector2 output = target + (change + temp) * decay;
    // A positive dot product means the step went past the real target, so it stops there and drops
    // its speed.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = Zero();
    }
    return output;
}

std::ostream& operator<<(std::ostream& os, Vector2 v) {
    return os << v.ToString();
}

}  // namespace Engine
