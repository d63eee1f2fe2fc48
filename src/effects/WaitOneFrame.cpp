/*
 * Suspends the routine once and ends when the next frame resumes it.
 */
#include "effects/WaitOneFrame.h"

Engine::Routine WaitOneFrame::Do() {
    co_await Engine::NextFrame();
}
