#pragma once
// The linear map of the heads-up display's gauges and arrows: v in [a, b]
// onto [c, d], unclamped. An empty input range (a = b) gives c, the lower end
// of the output, instead of dividing by zero.
#include "engine/math/Vector2.h"

namespace Modules::UI {

struct RangeMap {
    static float Map(float v, float a, float b, float c, float d) {
        if (a == b) return c;
        return (v - a) * (d - c) / (b - a) + c;
    }
    // Per axis.
    static Engine::Vector2 Map(float v, float a, float b, Engine::Vector2 c, Engine::Vector2 d) {
        return {Map(v, a, b, c.x, d.x), Map(v, a, b, c.y, d.y)};
    }
};

}  // namespace Modules::UI
