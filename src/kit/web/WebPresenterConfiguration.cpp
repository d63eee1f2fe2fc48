/*
 * Registers a start-up hook which, when it runs, gives the service locator a new installer for the
 * web presenter. Registering alone installs nothing.
 */
#include "kit/web/WebPresenterConfiguration.h"

#include <memory>

#include "engine/core/Trace.h"
#include "engine/scene/StartupHooks.h"
#include "kit/core/Orvant.h"
#include "kit/web/WebPresenterModuleInstaller.h"

namespace OrvantSDK {

void WebPresenterConfiguration::Configure() {
    Orvant::ServiceLocator().AddInstaller(std::make_shared<WebPresenterModuleInstaller>());
}

void WebPresenterConfiguration::RegisterStartupHooks() {
    Engine::StartupHooks::Register(
        Engine::StartupMoment::AfterFirstSceneLoaded, "WebPresenterConfiguration", [] {
            // Traced before Configure, so the hook's entry precedes whatever the configuration
            // itself may trace.
            Engine::Trace::Write("startup", {{"event", "hook"},
                                             {"name", "WebPresenterConfiguration"},
                                             {"moment", "after first scene loaded"}});
            Configure();
        });
}

}  // namespace OrvantSDK
