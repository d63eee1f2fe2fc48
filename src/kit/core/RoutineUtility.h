#pragma once
// Delayed calls as routines (real time, not scaled by the game's time scale).
#include <functional>

#include "engine/scene/Behaviour.h"
#include "kit/core/RealtimeWait.h"

namespace OrvantSDK {

class RoutineUtility {
public:
    static Engine::RoutineHandle StartRoutineWithDelay(Engine::Behaviour& component, float delay,
                                                       std::function<void()> action);
    static Engine::Routine CallMethodWithDelay(float delay, std::function<void()> action);
    // Ends a real-time wait at its next check.
    static void Skip(RealtimeWait& wait) {
        wait.SetWaitTime(-1.0f);
        wait.Reset();
    }
};

}  // namespace OrvantSDK
