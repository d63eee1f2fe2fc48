#pragma once
// The timing that the fade steps share: alpha goes from start to end over
// `time` seconds of game time, one value a frame, then end is written and one
// more frame passes. The setter answers false once its target is gone, which
// ends the fade.
#include <functional>

#include "engine/scene/Routine.h"

class FadeAlpha {
public:
    using Setter = std::function<bool(float)>;
    // writeStart: whether start is written before the first frame.
    static Engine::Routine Run(Setter set, float start, float end, float time, bool writeStart);
    // The alpha at `timer` seconds into a fade of `time` seconds.
    static float At(float start, float end, float timer, float time);
};
