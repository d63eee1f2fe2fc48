/*
 * Decides from the settings whether analytics is wanted, binds its services, and later starts the
 * manager in a coroutine. InstallModule has to come before Initialize, which resolves the manager
 * bound there. Both use the locator without a null check, while the two cached getters tolerate
 * its absence.
 */
#include "kit/analytics/AnalyticsModuleInstaller.h"

#include "engine/scene/GameObject.h"
#include "kit/analytics/AnalyticsAdsService.h"
#include "kit/analytics/AnalyticsGameService.h"
#include "kit/analytics/AnalyticsManager.h"
#include "kit/analytics/AnalyticsManagerSettings.h"
#include "kit/analytics/AnalyticsUserService.h"
#include "kit/analytics/HeartbeatService.h"
#include "kit/core/AdvertisingSettings.h"
#include "kit/core/IAttService.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

// The type carries its namespace because inside this class the plain name means the method.
OrvantSDK::AnalyticsSettings* AnalyticsModuleInstaller::AnalyticsSettings() {
    // A null result is not kept, so a later call tries again once the settings are bound.
    if (!_analyticsSettings && ServiceLocator())
        _analyticsSettings = ServiceLocator()->Resolve<OrvantSDK::AnalyticsSettings>();
    return _analyticsSettings.get();
}

std::shared_ptr<IAnalyticsManager> AnalyticsModuleInstaller::AnalyticsManager() {
    if (!_analyticsManager && ServiceLocator())
        _analyticsManager = ServiceLocator()->Resolve<IAnalyticsManager>();
    return _analyticsManager;
}

bool AnalyticsModuleInstaller::IsModuleNeedToBeInstalled() {
    auto* core = CoreSettings();
    auto* analytics = AnalyticsSettings();
    return core && core->IsAnalyticsEnabled() && analytics && analytics->IsAnyAnalyticsEnabled();
}

void AnalyticsModuleInstaller::InstallModule() {
    auto& l = *ServiceLocator();
    l.Bind<IAnalyticsUserService>().AsSingleton<AnalyticsUserService>();
    l.Bind<IAnalyticsGameService>().AsSingleton<AnalyticsGameService>();
    l.Bind<IHeartbeatService>().AsSingleton<HeartbeatService>();
    l.Bind<IAnalyticsManager>().AsSingleton<OrvantSDK::AnalyticsManager>();
    auto advertising = l.Resolve<AdvertisingSettings>();
    // With ads off the interface stays unbound and resolves to null, so callers of the manager's
    // ads getter must expect null.
    if (advertising && advertising->IsAnyAdsEnabled())
        l.Bind<IAnalyticsAdsService>().AsSingleton<AnalyticsAdsService>();
}

Engine::Routine AnalyticsModuleInstaller::Initialize() {
    auto& l = *ServiceLocator();
    auto att = l.Resolve<IAttService>();
    auto orvant = l.Resolve<Orvant>();

    // Under the kit object, so it survives scene loads with it.
    auto* parent =
        orvant ? Engine::GameObject::CreateChild(ManagerObjectName, orvant->GetGameObject().GetTransform())
               : Engine::GameObject::Create(ManagerObjectName);

    // Without analytics settings the legacy event system is off and the interval is the heartbeat
    // service's default; without a consent service tracking is off.
    auto* analytics = AnalyticsSettings();
    auto settings = std::make_shared<AnalyticsManagerSettings>(
        att && att->IsTrackingEnabled(), analytics && analytics->UseLegacyEventSystem(),
        analytics ? analytics->HeartbeatsInterval() : HeartbeatService::DefaultHeartbeatsInterval, parent);
    // Bound before the manager is fetched, because AnalyticsManager picks up its settings when its
    // dependencies are resolved and treats tracking as off without them.
    l.Bind<IAnalyticsManagerSettings>().FromInstance(settings);

    // With no manager bound, the routine goes straight on to report itself initialised. The loop
    // tests before it waits, so back-ends that all answer inside Initialize cost no extra frame.
    if (auto manager = AnalyticsManager()) {
        manager->Initialize();
        while (!manager->IsInitialized()) co_await Engine::NextFrame();
    }
    SetIsInitialized(true);
}

}  // namespace OrvantSDK
