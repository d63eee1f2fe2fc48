/*
 * Calls a caller's function once per physics step through an updater and lets the pace be eased
 * meanwhile. Each play keeps its own elapsed time and progress inside the closure, while the speed
 * and the last result sit in a block shared with the closure and the easing routine, which may
 * outlive this object. Only a weak link to the updater is held, so a play that has ended by itself
 * needs no clean-up.
 */
#include "runner/PureAnimation.h"

#include <cmath>

#include "core/util/FunctionFixedUpdater.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Wait.h"

using Jolvek::Utils::FunctionFixedUpdater;

PureAnimation::PureAnimation(Engine::Behaviour* context) : _context(context) {}

PureAnimation::~PureAnimation() {
    if (auto updater = _lastAnimation.lock()) FunctionFixedUpdater::DestroyUpdater(updater);
}

bool PureAnimation::IsPlaying() const {
    return !_lastAnimation.expired();
}

void PureAnimation::Play(float duration, Body body) {
    if (auto previous = _lastAnimation.lock()) FunctionFixedUpdater::DestroyUpdater(previous);
    // Written as a negated comparison so that NaN counts as instant too.
    const bool instant = !(duration > 0.0f) || !std::isfinite(duration);
    auto step = [shared = _shared, body = std::move(body), duration, instant, elapsed = 0.0f,
                 progress = 0.0f]() mutable {
        // With a step of 0.02 s, speed 1 and a duration of 0.05 s the body gets 0.4, 0.8 and 1.2;
        // the fourth pass ends the play here.
        if (progress >= 1.0f) return true;  // the pass that reached 1 was the last
        elapsed += Engine::Time::FixedDeltaTime() * shared->speed;
        // An instant play ends after its one call.
        progress = instant ? 2.0f : elapsed / duration;
        if (body) shared->last = body(instant ? 1.0f : progress);
        return false;
    };
    _lastAnimation = FunctionFixedUpdater::Create(std::move(step), UPDATER_NAME);
}

void PureAnimation::Stop() {
    if (auto updater = _lastAnimation.lock()) FunctionFixedUpdater::DestroyUpdater(updater);
    _lastAnimation.reset();
}

void PureAnimation::SetSpeedPure(float speed) {
    if (Engine::Behaviour* context = _context.Get()) context->StartCoroutine(EaseSpeed(_shared, speed));
}

Engine::Routine PureAnimation::EaseSpeed(std::shared_ptr<Shared> shared, float target) {
    const float start = shared->speed;
    float t = 0.0f;
    while (t < SPEED_EASE_SECONDS) {
        shared->speed = start + Engine::Mathf::Clamp01(t / SPEED_EASE_SECONDS) * (target - start);
        t += Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
    }
    // The loop ends without having reached the full factor of 1, so the exact target is set here.
    shared->speed = target;
}
