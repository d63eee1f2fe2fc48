#include "kit/consent/PrivacyPolicyModuleConfiguration.h"

#include "kit/consent/AdMobConfiguration.h"
#include "kit/consent/PrivacyPolicyModuleInstaller.h"
#include "kit/consent/PrivacyPolicyTemplate.h"
#include "kit/core/KitStartupHooks.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

void PrivacyPolicyModuleConfiguration::Configure() {
    Orvant::ServiceLocator().AddInstaller(std::make_shared<PrivacyPolicyModuleInstaller>());
}

void PrivacyPolicyModuleConfiguration::RegisterStartupHooks() {
    PrivacyPolicyTemplate::Register();
    RegisterAfterFirstSceneHook("PrivacyPolicyModuleConfiguration",
                                &PrivacyPolicyModuleConfiguration::Configure);
    RegisterAfterFirstSceneHook("AdMobConfiguration", &AdMobConfiguration::Configure);
}

}  // namespace OrvantSDK
