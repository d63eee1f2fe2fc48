/*
 * Links two services without either knowing the start-up order: Configure hands the Firebase ready
 * signal to the remote configuration service, and the hook runs it before the first scene.
 */
#include "kit/remoteconfig/RemoteConfigConfiguration.h"

#include "kit/analytics/FirebaseAnalyticsService.h"
#include "kit/core/KitStartupHooks.h"
#include "kit/remoteconfig/RemoteConfigService.h"

namespace OrvantSDK::Module::FirebaseSDK::RemoteConfig {

void RemoteConfigConfiguration::Configure() {
    RemoteConfigService::WaitFor(FirebaseAnalyticsService::OnFirebaseDependenciesReady());
}

void RemoteConfigConfiguration::RegisterStartupHooks() {
    RegisterStartupHook(Engine::StartupMoment::BeforeFirstScene, "RemoteConfigConfiguration", &Configure);
}

}  // namespace OrvantSDK::Module::FirebaseSDK::RemoteConfig
