#pragma once
// The privacy module (ModuleType PrivacyPolicy), the first module to start.
// Needed when the privacy policy is on in the core settings and the privacy
// settings are bound; it binds IPrivacyPolicyService to a lazy
// PrivacyPolicyService, and its start-up runs the service's InitializeGDPR to
// its end (the popup and the consent form wait for the player).
#include "kit/core/AbstractModuleInstaller.h"

namespace OrvantSDK {

class PrivacyPolicyModuleInstaller : public AbstractModuleInstaller {
public:
    ModuleType Module() const override { return ModuleType::PrivacyPolicy; }
    Engine::Routine Initialize() override;

protected:
    bool IsModuleNeedToBeInstalled() override;
    void InstallModule() override;
};

}  // namespace OrvantSDK
