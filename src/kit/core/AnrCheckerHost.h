#pragma once
// Starts the not-responding watchdog when created (check interval 1500 ms,
// check timeout 3500 ms, health-check timeout 800 ms, production log level,
// auto-kill on). The game never stops it; it ends with this component, which
// joins the watchdog's thread. A second host replaces Instance and starts a
// second watchdog.
#include <memory>

#include "engine/scene/Behaviour.h"
#include "kit/core/AnrChecker.h"

namespace OrvantSDK {

class AnrCheckerHost : public Engine::Behaviour {
public:
    static AnrCheckerHost* Instance();
    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<AnrChecker> _anrChecker;
};

}  // namespace OrvantSDK
