#pragma once
// The kit's facade: one component on the persistent object "Orvant" of the
// first scene, and the static members through which the kit and the game reach
// the kit.
//
// - Creation (Awake): Instance is set, the support components are added and
//   bound, the app-state listener starts, the object survives scene loads, and
//   OnInstanceCreated is raised.
// - First frame (Start): the start-up routine processes the installers, runs
//   every registered module to its end, waits for the end of that frame,
//   reports the timings, sets IsInitialized and raises OnInitialized once.
//   A listener added after that is never called: read IsInitialized first.
#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "kit/core/Configuration.h"
#include "kit/core/ILogger.h"
#include "kit/core/IModulesInitializer.h"
#include "kit/core/ServiceLocator.h"
#include "kit/core/Settings.h"
#include "kit/web/IWebPresenter.h"

namespace OrvantSDK {

class Orvant : public Engine::Behaviour {
public:
    using ServiceBases = ServiceBaseList<>;
    static constexpr const char* SDK_VERSION = "1.17.10";

    static Engine::Event<>& OnInstanceCreated();
    static Engine::Event<>& OnInitialized();
    static Orvant* Instance();
    // Created on first use and kept.
    static OrvantSDK::Configuration& Configuration();
    // Created on first use: the logger and the settings records are bound in it from then on.
    static OrvantSDK::ServiceLocator& ServiceLocator();
    // Resolved once, then kept.
    static std::shared_ptr<ILogger> Logger();
    static std::shared_ptr<IWebPresenter> WebPresenter();
    // Resolved at every call.
    static std::shared_ptr<IModulesInitializer> ModulesInitializer();
    static OrvantSDK::Settings& Settings();
    static bool IsInitialized();

    // Forgets every static of the kit (the locator and its services, the app-state listener, the
    // settings asset) so a new run starts from nothing. The host's run and tests call it.
    static void ResetStatics();

    void Awake() override;
    void Start() override;

private:
    Engine::Routine Initialize();
};

}  // namespace OrvantSDK
