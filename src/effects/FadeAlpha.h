#pragma once
// The timing that the fade steps share: alpha goes from start to end over
// `time` seconds of game time, one value a frame, then end is written and one
// more frame passes. The setter answers false once its target is gone, which
// ends the fade.
#include <functional>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

class FadeAlpha {
public:
    using Setter = std::function<bool(float)>;
    // writeStart: whether start is written before the first frame.
    static Engine::Routine Run(Setter set, float start, float end, float time, bool writeStart);
    // The same fade on the alpha of a target's colour (GetColor/SetColor),
    // keeping the red, green and blue it has now.
    template <class T>
    static Engine::Routine Colour(Engine::Ref<T> target, float start, float end, float time,
                                  bool writeStart) {
        const Engine::Color colour = target->GetColor();
        return Run(
            [target, colour](float alpha) {
                if (!target) return false;
                target->SetColor(Engine::Color(colour.r, colour.g, colour.b, alpha));
                return true;
            },
            start, end, time, writeStart);
    }
    // The alpha at `timer` seconds into a fade of `time` seconds.
    static float At(float start, float end, float timer, float time);
};
