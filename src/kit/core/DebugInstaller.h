#pragma once
// The debug module's installer: binds nothing in this build. Instant.
#include "kit/core/AbstractServiceInstaller.h"

namespace OrvantSDK {

class DebugInstaller : public AbstractServiceInstaller {
public:
    InstallerPriority Priority() const override { return InstallerPriority::Instant; }

protected:
    void Install() override {}
};

}  // namespace OrvantSDK
