#pragma once
// Runs routines on the kit's object.
#include <functional>

#include "engine/scene/Routine.h"

namespace OrvantSDK {

class IRoutineRunner {
public:
    virtual ~IRoutineRunner() = default;
    virtual Engine::RoutineHandle Run(Engine::Routine routine) = 0;
    // Calls the action after `delay` seconds of real time.
    virtual Engine::RoutineHandle Run(float delay, std::function<void()> action) = 0;
    virtual void Stop(const Engine::RoutineHandle& handle) = 0;
};

}  // namespace OrvantSDK
