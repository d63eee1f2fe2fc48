#pragma once
// A colour at a time (0..1) of a Gradient. Only the RGB channels are used.
#include "engine/math/Color.h"

namespace Engine {

struct GradientColorKey {
    Color color;
    float time = 0.0f;

    constexpr GradientColorKey() = default;
    constexpr GradientColorKey(Color color, float time) : color(color), time(time) {}
};

}  // namespace Engine
