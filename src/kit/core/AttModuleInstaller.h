#pragma once
// The tracking-transparency module: present, but it reports itself not needed
// and its hook is not registered, so it never runs.
#include "kit/core/AbstractModuleInstaller.h"
#include "kit/core/AttService.h"

namespace OrvantSDK {

class AttModuleInstaller : public AbstractModuleInstaller {
public:
    ModuleType Module() const override { return ModuleType::Att; }
    Engine::Routine Initialize() override;

protected:
    bool IsModuleNeedToBeInstalled() override { return false; }
    void InstallModule() override { ServiceLocator()->Bind<IAttService>().AsSingleton<AttService>(); }
};

}  // namespace OrvantSDK
