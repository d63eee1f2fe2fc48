/*
 * Interpolates alpha linearly and feeds it to a setter frame by frame, stopping early when the
 * setter returns false.
 */
#include "effects/FadeAlpha.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

float FadeAlpha::At(float start, float end, float timer, float time) {
    // A time of zero or less counts as finished, which avoids the division. From 0 to 1, 0.25 s
    // into 0.5 s gives 0.5.
    const float share = time > 0.0f ? Engine::Mathf::Clamp01(timer / time) : 1.0f;
    return start + (end - start) * share;
}

Engine::Routine FadeAlpha::Run(Setter set, float start, float end, float time, bool writeStart) {
    float timer = 0.0f;
    if (writeStart && !set(start)) co_return;
    while (timer <= time) {
        timer += Engine::Time::DeltaTime();
        if (!set(At(start, end, timer, time))) co_return;
        co_await Engine::WaitForEndOfFrame();
    }
    // A negative time skips the loop, so this is then the write that reaches the end value.
    if (!set(end)) co_return;
    co_await Engine::NextFrame();
}
