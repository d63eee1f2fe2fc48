#pragma once
// The in-app web presenter module: needed exactly when
// CoreSettings.UseInAppWebPresenter is on; it adds InAppWebPresenter to the
// kit object and binds IWebPresenter to it, so the binding exists before any
// module starts. Its routine only reports the module initialised.
#include "kit/core/AbstractModuleInstaller.h"

namespace OrvantSDK {

class WebPresenterModuleInstaller : public AbstractModuleInstaller {
public:
    ModuleType Module() const override { return ModuleType::WebPresenter; }
    Engine::Routine Initialize() override;

protected:
    bool IsModuleNeedToBeInstalled() override;
    void InstallModule() override;
};

}  // namespace OrvantSDK
