#pragma once
// Binds IModulesInitializer to a lazy ModulesInitializer; runs with the start-up routine.
#include "kit/core/AbstractServiceInstaller.h"
#include "kit/core/ModulesInitializer.h"

namespace OrvantSDK {

class ModulesInitializerInstaller : public AbstractServiceInstaller {
public:
    InstallerPriority Priority() const override { return InstallerPriority::ModulesInitializer; }

protected:
    void Install() override {
        ServiceLocator()->Bind<IModulesInitializer>().AsSingleton<ModulesInitializer>();
    }
};

}  // namespace OrvantSDK
