#include "kit/ads/AdvertisingModuleConfiguration.h"

#include "engine/core/Trace.h"
#include "engine/scene/StartupHooks.h"
#include "kit/ads/AdvertisingModuleInstaller.h"
#include "kit/ads/AppLovinAdvertisingConfiguration.h"
#include "kit/ads/FacebookAdsAdapterConfiguration.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

void AdvertisingModuleConfiguration::Configure() {
    Orvant::ServiceLocator().AddInstaller(std::make_shared<AdvertisingModuleInstaller>());
}

void AdvertisingModuleConfiguration::RegisterStartupHooks() {
    auto hook = [](const char* name, void (*configure)()) {
        Engine::StartupHooks::Register(Engine::StartupMoment::AfterFirstSceneLoaded, name, [name, configure] {
            Engine::Trace::Write("startup",
                                 {{"event", "hook"}, {"name", name}, {"moment", "after first scene loaded"}});
            configure();
        });
    };
    hook("AdvertisingModuleConfiguration", &AdvertisingModuleConfiguration::Configure);
    hook("AppLovinAdvertisingConfiguration", &AppLovinAdvertisingConfiguration::Configure);
    hook("FacebookAdsAdapterConfiguration", &FacebookAdsAdapterConfiguration::Configure);
}

}  // namespace OrvantSDK
