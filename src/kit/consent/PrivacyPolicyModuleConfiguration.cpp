/*
 * Start-up wiring in two stages: registration records the hooks and the popup's template, and
 * Configure, run later by its hook, hands a fresh installer to the locator.
 */
#include "kit/consent/PrivacyPolicyModuleConfiguration.h"

#include "kit/consent/AdMobConfiguration.h"
#include "kit/consent/PrivacyPolicyModuleInstaller.h"
#include "kit/consent/PrivacyPolicyTemplate.h"
#include "kit/core/KitStartupHooks.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

void PrivacyPolicyModuleConfiguration::Configure() {
    // Shared ownership is required: the installer's base calls shared_from_this, which throws for
    // an object no shared_ptr owns.
    Orvant::ServiceLocator().AddInstaller(std::make_shared<PrivacyPolicyModuleInstaller>());
}

void PrivacyPolicyModuleConfiguration::RegisterStartupHooks() {
    PrivacyPolicyTemplate::Register();
    RegisterStartupHook(Engine::StartupMoment::AfterFirstSceneLoaded, "PrivacyPolicyModuleConfiguration",
                        &PrivacyPolicyModuleConfiguration::Configure);
    RegisterStartupHook(Engine::StartupMoment::AfterFirstSceneLoaded, "AdMobConfiguration",
                        &AdMobConfiguration::Configure);
}

}  // namespace OrvantSDK
