#include "kit/consent/PrivacyPolicyModuleConfiguration.h"

#include "engine/core/Trace.h"
#include "engine/scene/StartupHooks.h"
#include "kit/consent/AdMobConfiguration.h"
#include "kit/consent/PrivacyPolicyModuleInstaller.h"
#include "kit/consent/PrivacyPolicyTemplate.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

void PrivacyPolicyModuleConfiguration::Configure() {
    Orvant::ServiceLocator().AddInstaller(std::make_shared<PrivacyPolicyModuleInstaller>());
}

void PrivacyPolicyModuleConfiguration::RegisterStartupHooks() {
    PrivacyPolicyTemplate::Register();
    auto hook = [](const char* name, void (*configure)()) {
        Engine::StartupHooks::Register(Engine::StartupMoment::AfterFirstSceneLoaded, name, [name, configure] {
            Engine::Trace::Write("startup",
                                 {{"event", "hook"}, {"name", name}, {"moment", "after first scene loaded"}});
            configure();
        });
    };
    hook("PrivacyPolicyModuleConfiguration", &PrivacyPolicyModuleConfiguration::Configure);
    hook("AdMobConfiguration", &AdMobConfiguration::Configure);
}

}  // namespace OrvantSDK
