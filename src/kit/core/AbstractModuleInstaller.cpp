#include "kit/core/AbstractModuleInstaller.h"

#include "kit/core/ServiceLocatorUtility.h"

namespace OrvantSDK {

OrvantSDK::CoreSettings* AbstractModuleInstaller::CoreSettings() {
    if (!_coreSettings && ServiceLocator())
        _coreSettings = ServiceLocator()->Resolve<OrvantSDK::CoreSettings>();
    return _coreSettings.get();
}

void AbstractModuleInstaller::Install() {
    if (!IsModuleNeedToBeInstalled()) return;
    InstallModule();
    if (auto modules = ServiceLocatorUtility::ModulesInitializer(*ServiceLocator())) {
        // The locator holds installers by shared pointer; the module initialiser shares it.
        modules->AddInitializer(std::shared_ptr<IModuleInitializer>(shared_from_this(), this));
    }
}

}  // namespace OrvantSDK
