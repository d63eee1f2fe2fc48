/*
 * Suspends once for _time seconds, then the routine ends.
 */
#include "rewards/WaitForSecondFloat.h"

namespace Trosmel {

Engine::Routine WaitForSecondFloat::Do() {
    co_await Engine::WaitForSeconds(_time);
}

}  // namespace Trosmel
