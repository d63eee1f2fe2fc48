/*
 * Moves a progress value that belongs to the owner, as a coroutine that writes through pointers
 * and hands each step to apply. One outer loop serves both directions, chosen by the progress and
 * the stored state.
 */
#include "duels/DuelSweep.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Wait.h"

Engine::Routine DuelSweep::Run(Target target) {
    float& t = *target.timeCor;
    ::ArrowState& state = *target.arrowState;
    for (;;) {
        if (target.restart) target.restart();
        while (t < 1.0f && state != ::ArrowState::Left) {
            if (target.stopped && target.stopped()) co_return;
            state = ::ArrowState::Right;
            target.apply(Engine::Mathf::Clamp01(t));
            t = Engine::Mathf::Clamp01(t + Engine::Time::UnscaledDeltaTime() * target.speed);
            co_await Engine::NextFrame();
        }
        while (t > 0.0f && state != ::ArrowState::Right) {
            if (target.stopped && target.stopped()) co_return;
            state = ::ArrowState::Left;
            target.apply(Engine::Mathf::Clamp01(t));
            t = Engine::Mathf::Clamp01(t - Engine::Time::UnscaledDeltaTime() * target.speed);
            co_await Engine::NextFrame();
        }
        // Each loop leaves a direction that bars the other. None opens both, so t decides: at 1 it
        // falls, at 0 it rises.
        state = ::ArrowState::None;
        if (target.stopped && target.stopped()) co_return;
    }
}
