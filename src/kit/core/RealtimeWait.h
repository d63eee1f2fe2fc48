#pragma once
// A wait of real (unscaled) seconds that its owner can end early:
//   auto wait = std::make_shared<RealtimeWait>(0.5f);
//   co_await wait->Wait();          // in a routine
//   RoutineUtility::Skip(*wait);    // elsewhere: the next check ends it
// The awaitable shares the wait's state, so forgetting the wait object while a
// routine waits on it is harmless.
#include <memory>

#include "engine/core/Time.h"
#include "engine/scene/Wait.h"

namespace OrvantSDK {

class RealtimeWait {
public:
    explicit RealtimeWait(float seconds) : _state(std::make_shared<State>()) {
        _state->waitTime = seconds;
        Reset();
    }

    float WaitTime() const { return _state->waitTime; }
    void SetWaitTime(float seconds) { _state->waitTime = seconds; }
    // Starts the wait again from now.
    void Reset() { _state->start = double(Engine::Time::UnscaledTime()); }
    bool KeepWaiting() const { return _state->KeepWaiting(); }

    Engine::WaitAwaiter Wait() const {
        auto state = _state;
        return Engine::WaitUntil([state] { return !state->KeepWaiting(); });
    }

private:
    struct State {
        float waitTime = 0.0f;
        double start = 0.0;
        bool KeepWaiting() const { return double(Engine::Time::UnscaledTime()) < start + double(waitTime); }
    };
    std::shared_ptr<State> _state;
};

}  // namespace OrvantSDK
