#pragma once
// The debug module's installer (Instant): in a development build it binds the
// log collector OrvantDebug, which starts collecting at once; in a release
// build it binds nothing.
#include <memory>

#include "engine/core/Application.h"
#include "kit/core/AbstractServiceInstaller.h"
#include "kit/core/OrvantDebug.h"

namespace OrvantSDK {

class DebugInstaller : public AbstractServiceInstaller {
public:
    InstallerPriority Priority() const override { return InstallerPriority::Instant; }

protected:
    void Install() override {
        if (!Engine::Application::IsDevelopmentBuild()) return;
        ServiceLocator()->Bind<OrvantDebug>().FromInstance(std::make_shared<OrvantDebug>());
    }
};

}  // namespace OrvantSDK
