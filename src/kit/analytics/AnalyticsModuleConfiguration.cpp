#include "kit/analytics/AnalyticsModuleConfiguration.h"

#include "engine/core/Trace.h"
#include "engine/scene/StartupHooks.h"
#include "kit/analytics/AnalyticsModuleInstaller.h"
#include "kit/analytics/HeartbeatCurrentValues.h"
#include "kit/analytics/UserAnalyticsInfo.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

void AnalyticsModuleConfiguration::Configure() {
    auto& l = Orvant::ServiceLocator();
    l.Bind<IUserAnalyticsInfo>().AsSingleton<UserAnalyticsInfo>(false);
    l.Bind<HeartbeatCurrentValues>().AsSingleton<HeartbeatCurrentValues>();
    l.AddInstaller(std::make_shared<AnalyticsModuleInstaller>());
}

void AnalyticsModuleConfiguration::RegisterStartupHooks() {
    Engine::StartupHooks::Register(
        Engine::StartupMoment::BeforeFirstScene, "AnalyticsModuleConfiguration", [] {
            Engine::Trace::Write("startup", {{"event", "hook"},
                                             {"name", "AnalyticsModuleConfiguration"},
                                             {"moment", "before first scene"}});
            Configure();
        });
}

}  // namespace OrvantSDK
