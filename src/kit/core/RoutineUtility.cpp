/*
 * Turns a delay and a callback into a routine on a given component.
 */
#include "kit/core/RoutineUtility.h"

namespace OrvantSDK {

Engine::RoutineHandle RoutineUtility::StartRoutineWithDelay(Engine::Behaviour& component, float delay,
                                                            std::function<void()> action) {
    return component.StartCoroutine(CallMethodWithDelay(delay, std::move(action)));
}

// Parameters are by value, so the routine's frame keeps its own copies across the wait.
Engine::Routine RoutineUtility::CallMethodWithDelay(float delay, std::function<void()> action) {
    co_await Engine::WaitForSecondsRealtime(delay);
    // Calling an empty std::function would throw.
    if (action) action();
}

}  // namespace OrvantSDK
