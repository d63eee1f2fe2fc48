#pragma once
// The standard easing functions over progress t in [0, 1]: every ease gives 0
// at t = 0 and 1 at t = 1; back and elastic overshoot in between.
#include "engine/tween/Ease.h"

namespace Engine {

class Easing {
public:
    static float Evaluate(Ease ease, float t);
    static const char* Name(Ease ease);
    static constexpr int COUNT = int(Ease::InOutBounce) + 1;
};

}  // namespace Engine
