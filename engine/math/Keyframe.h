#pragma once
// One key of an AnimationCurve: a value at a time, with the slopes (value per
// unit of time) of the curve arriving at and leaving the key. An infinite
// tangent makes the adjacent segment a step.
namespace Engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time, float value) : time(time), value(value) {}
    constexpr Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}

    friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

}  // namespace Engine
