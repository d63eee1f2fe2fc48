#pragma once
// The kit's routine runner: routines run on the kit object.
#include "engine/scene/Behaviour.h"
#include "kit/core/IRoutineRunner.h"
#include "kit/core/ServiceBases.h"

namespace OrvantSDK {

class RoutineRunner : public Engine::Behaviour, public IRoutineRunner {
public:
    using ServiceBases = ServiceBaseList<IRoutineRunner>;
    Engine::RoutineHandle Run(Engine::Routine routine) override { return StartCoroutine(std::move(routine)); }
    Engine::RoutineHandle Run(float delay, std::function<void()> action) override;
    void Stop(const Engine::RoutineHandle& handle) override { StopCoroutine(handle); }
};

}  // namespace OrvantSDK
