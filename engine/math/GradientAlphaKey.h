#pragma once
// An alpha at a time (0..1) of a Gradient.
namespace Engine {

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;

    constexpr GradientAlphaKey() = default;
    constexpr GradientAlphaKey(float alpha, float time) : alpha(alpha), time(time) {}
};

}  // namespace Engine
