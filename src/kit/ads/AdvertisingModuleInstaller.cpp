/*
 * Decides whether advertising is wanted, binds its singletons and starts the ad manager in a
 * routine that spans frames. InstallModule has to run before Initialize, which resolves the
 * manager bound there. The two lookups keep what they find and try again as long as they have
 * found nothing.
 */
#include "kit/ads/AdvertisingModuleInstaller.h"

#include "engine/scene/Wait.h"
#include "kit/ads/AdvertisingManager.h"
#include "kit/ads/AdvertisingManagerSettings.h"
#include "kit/ads/OrvantAdvertising.h"
#include "kit/core/IAttService.h"

namespace OrvantSDK {

OrvantSDK::AdvertisingSettings* AdvertisingModuleInstaller::AdvertisingSettings() {
    if (!_advertisingSettings && ServiceLocator())
        _advertisingSettings = ServiceLocator()->Resolve<OrvantSDK::AdvertisingSettings>();
    return _advertisingSettings.get();
}

std::shared_ptr<IAdvertisingManager> AdvertisingModuleInstaller::AdvertisingManager() {
    if (!_advertisingManager && ServiceLocator())
        _advertisingManager = ServiceLocator()->Resolve<IAdvertisingManager>();
    return _advertisingManager;
}

// Missing settings of either kind count as switched off.
bool AdvertisingModuleInstaller::IsModuleNeedToBeInstalled() {
    auto* core = CoreSettings();
    auto* advertising = AdvertisingSettings();
    return core && core->IsAdvertisingEnabled() && advertising && advertising->IsAnyAdsEnabled();
}

void AdvertisingModuleInstaller::InstallModule() {
    auto& l = *ServiceLocator();
    l.Bind<BannerController>().AsSingleton<BannerController>();
    l.Bind<InterstitialController>().AsSingleton<InterstitialController>();
    l.Bind<RewardedVideoController>().AsSingleton<RewardedVideoController>();
    l.Bind<IAdvertisingManager>().AsSingleton<OrvantSDK::AdvertisingManager>();
}

Engine::Routine AdvertisingModuleInstaller::Initialize() {
    auto& l = *ServiceLocator();
    auto att = l.Resolve<IAttService>();
    // Bound before the manager is resolved and started, so its set-up is already in the locator by
    // then.
    l.Bind<IAdvertisingManagerSettings>().FromInstance(
        std::make_shared<AdvertisingManagerSettings>(att && att->IsTrackingEnabled()));

    auto manager = AdvertisingManager();
    // Without a manager both the start and the wait are skipped, and the module still reports
    // itself initialised.
    if (manager) manager->Initialize();
    l.Bind<OrvantAdvertising>().FromInstance(std::make_shared<OrvantAdvertising>());

    while (manager && !manager->IsInitialized()) co_await Engine::NextFrame();
    SetIsInitialized(true);
}

}  // namespace OrvantSDK
