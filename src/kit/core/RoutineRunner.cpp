/*
 * Runs a delayed action as a routine on the runner component itself.
 */
#include "kit/core/RoutineRunner.h"

#include "kit/core/RoutineUtility.h"

namespace OrvantSDK {

Engine::RoutineHandle RoutineRunner::Run(float delay, std::function<void()> action) {
    return RoutineUtility::StartRoutineWithDelay(*this, delay, std::move(action));
}

}  // namespace OrvantSDK
