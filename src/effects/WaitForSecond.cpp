/*
 * Suspends the routine once, for the whole-number time converted to float.
 */
#include "effects/WaitForSecond.h"

Engine::Routine WaitForSecond::Do() {
    co_await Engine::WaitForSeconds(float(_time));
}
