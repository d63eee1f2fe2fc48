/*
 * Implements the four-component operations that need a range check, a square root or formatted
 * text. Methods that divide by a length test it first, so zero-length input gives a defined result
 * rather than NaN.
 */
#include "engine/math/Vector4.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace Engine {

float& Vector4::operator[](int index) {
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
            throw std::out_of_range("Vector4 index out of range");
    }
}

float Vector4::operator[](int index) const {
    return const_cast<Vector4&>(*this)[index];
}

Vector4 Vector4::Normalized() const {
    float magnitude = Magnitude();
    // A NaN magnitude fails this comparison too and yields zero.
    return magnitude > 0.00001f ? *this / magnitude : Zero();
}

std::string Vector4::ToString() const {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f, %.2f)", static_cast<double>(x),
                  static_cast<double>(y), static_cast<double>(z), static_cast<double>(w));
    return buffer;
}

float Vector4::Distance(Vector4 a, Vector4 b) {
    return (a - b).Magnitude();
}

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    Vector4 toTarget = target - current;
    float sqrDistance = toTarget.SqrMagnitude();
    // Comparing squares puts off the root, but a negative delta would square to a positive, hence
    // the sign test; such a delta moves away from the target. The zero test protects the division
    // below.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / Mathf::Sqrt(sqrDistance) * maxDistanceDelta;
}

Vector4 Vector4::Project(Vector4 vector, Vector4 onNormal) {
    float sqrMagnitude = onNormal.SqrMagnitude();
    if (sqrMagnitude < Mathf::Epsilon) return Zero();
    // Dividing by the squared length lets onNormal have any length above the cutoff.
    return onNormal * (Dot(vector, onNormal) / sqrMagnitude);
}

std::ostream& operator<<(std::ostream& os, Vector4 v) {
    return os << v.ToString();
}

}  // namespace Engine
