/*
 * Measures real time against a monotonic clock reading that Reset stores as the start.
 */
#include "engine/core/Time.h"

#include "engine/core/Clock.h"

namespace Engine {

double Time::RealtimeSinceStartup() {
    return Clock::Monotonic() - s.startupMonotonic;
}

void Time::Reset() {
    s = State{};
    // Must come after the assignment above, which zeroes it.
    s.startupMonotonic = Clock::Monotonic();
}

}  // namespace Engine
