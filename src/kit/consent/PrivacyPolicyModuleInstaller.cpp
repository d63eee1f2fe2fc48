/*
 * Decides whether the consent module is needed, binds its service and later awaits the service's
 * flow, in the order set by the base's Install.
 */
#include "kit/consent/PrivacyPolicyModuleInstaller.h"

#include "kit/consent/PrivacyPolicyService.h"
#include "kit/core/PrivacyPolicySettings.h"

namespace OrvantSDK {

bool PrivacyPolicyModuleInstaller::IsModuleNeedToBeInstalled() {
    auto* core = CoreSettings();
    return core && core->IsPrivacyPolicyEnabled() && ServiceLocator()->Resolve<PrivacyPolicySettings>();
}

void PrivacyPolicyModuleInstaller::InstallModule() {
    ServiceLocator()->Bind<IPrivacyPolicyService>().AsSingleton<PrivacyPolicyService>();
}

Engine::Routine PrivacyPolicyModuleInstaller::Initialize() {
    if (auto service = ServiceLocator()->Resolve<IPrivacyPolicyService>()) {
        auto gdpr = service->InitializeGDPR();
        co_await std::move(gdpr);
    }
    // Also reached when no service resolves, so the module still reports itself initialized.
    SetIsInitialized(true);
}

}  // namespace OrvantSDK
