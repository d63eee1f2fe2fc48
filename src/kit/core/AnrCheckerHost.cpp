/*
 * Ties one watchdog to the life of a scene component: Awake records the component as the current
 * host, then builds and starts the checker, and OnDestroy releases it. The current host sits in a
 * function-local static, so the latest Awake wins.
 */
#include "kit/core/AnrCheckerHost.h"

#include "engine/scene/Ref.h"

namespace OrvantSDK {
namespace {
Engine::Ref<AnrCheckerHost>& Current() {
    static Engine::Ref<AnrCheckerHost> current;
    return current;
}
}  // namespace

AnrCheckerHost* AnrCheckerHost::Instance() {
    return Current().Get();
}

void AnrCheckerHost::Awake() {
    Current() = Engine::Ref<AnrCheckerHost>(this);
    // The 3500 ms timeout is set here on purpose of the host and differs from the 2000 ms default.
    CheckerSettings settings(1500, 3500, AnrConstants::HealthCheckTimeoutDefault, AnrLogLevel::Production,
                             true);
    _anrChecker = std::make_unique<AnrChecker>(settings);
    _anrChecker->StartChecking();
}

void AnrCheckerHost::OnDestroy() {
    _anrChecker.reset();
}

}  // namespace OrvantSDK
