/*
 * Puts the analytics module into the service locator in two stages. RegisterStartupHooks runs
 * nothing itself; it hands function pointers to the start-up hooks, which call them at their
 * moment. Configure belongs to the earlier moment, so the module's own bindings and installer are
 * in place before a back-end's hook runs.
 */
#include "kit/analytics/AnalyticsModuleConfiguration.h"

#include "kit/analytics/AnalyticsModuleInstaller.h"
#include "kit/analytics/AppMetricaInstaller.h"
#include "kit/analytics/AppsFlyerInstaller.h"
#include "kit/analytics/FacebookInstaller.h"
#include "kit/analytics/FirebaseInstaller.h"
#include "kit/analytics/GameAnalyticsInstaller.h"
#include "kit/analytics/HeartbeatCurrentValues.h"
#include "kit/analytics/UserAnalyticsInfo.h"
#include "kit/analytics/ZeptrixInstaller.h"
#include "kit/core/KitStartupHooks.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

void AnalyticsModuleConfiguration::Configure() {
    auto& l = Orvant::ServiceLocator();
    // The false argument is what makes this record be created at once; the binding below leaves it
    // out and waits for first use.
    l.Bind<IUserAnalyticsInfo>().AsSingleton<UserAnalyticsInfo>(false);
    l.Bind<HeartbeatCurrentValues>().AsSingleton<HeartbeatCurrentValues>();
    // Adding the installer binds none of the module's services yet; that happens in its
    // InstallModule, if the settings call for the module.
    l.AddInstaller(std::make_shared<AnalyticsModuleInstaller>());
}

void AnalyticsModuleConfiguration::RegisterStartupHooks() {
    RegisterStartupHook(Engine::StartupMoment::BeforeFirstScene, "AnalyticsModuleConfiguration", &Configure);
    // The back-ends, in binding order (back-ends of one priority start in this order).
    using Engine::StartupMoment;
    // Moving one of these calls changes which back-end starts first among those with equal
    // priority.
    RegisterStartupHook(StartupMoment::AfterFirstSceneLoaded, "ZeptrixConfiguration",
                        &ZeptrixConfiguration::Configure);
    RegisterStartupHook(StartupMoment::AfterFirstSceneLoaded, "FirebaseAnalyticsConfiguration",
                        &FirebaseAnalyticsConfiguration::Configure);
    RegisterStartupHook(StartupMoment::AfterFirstSceneLoaded, "AppsFlyerAnalyticsConfiguration",
                        &AppsFlyerAnalyticsConfiguration::Configure);
    RegisterStartupHook(StartupMoment::AfterFirstSceneLoaded, "AppMetricaAnalyticsConfiguration",
                        &AppMetricaAnalyticsConfiguration::Configure);
    RegisterStartupHook(StartupMoment::AfterFirstSceneLoaded, "GameAnalyticsConfiguration",
                        &GameAnalyticsConfiguration::Configure);
    RegisterStartupHook(StartupMoment::AfterFirstSceneLoaded, "FacebookAnalyticsConfiguration",
                        &FacebookAnalyticsConfiguration::Configure);
}

}  // namespace OrvantSDK
