/*
 * Ties the ad layer to the kit's start: the registered hooks run once the first scene has loaded,
 * and each of them hands an installer to the service locator. No ad code is started from here
 * directly.
 */
#include "kit/ads/AdvertisingModuleConfiguration.h"

#include "kit/ads/AdvertisingModuleInstaller.h"
#include "kit/ads/AppLovinAdvertisingConfiguration.h"
#include "kit/ads/FacebookAdsAdapterConfiguration.h"
#include "kit/core/KitStartupHooks.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

void AdvertisingModuleConfiguration::Configure() {
    Orvant::ServiceLocator().AddInstaller(std::make_shared<AdvertisingModuleInstaller>());
}

// The three hooks share one start-up moment, and only function pointers are passed, so registering
// creates no installer.
void AdvertisingModuleConfiguration::RegisterStartupHooks() {
    RegisterStartupHook(Engine::StartupMoment::AfterFirstSceneLoaded, "AdvertisingModuleConfiguration",
                        &AdvertisingModuleConfiguration::Configure);
    RegisterStartupHook(Engine::StartupMoment::AfterFirstSceneLoaded, "AppLovinAdvertisingConfiguration",
                        &AppLovinAdvertisingConfiguration::Configure);
    RegisterStartupHook(Engine::StartupMoment::AfterFirstSceneLoaded, "FacebookAdsAdapterConfiguration",
                        &FacebookAdsAdapterConfiguration::Configure);
}

}  // namespace OrvantSDK
