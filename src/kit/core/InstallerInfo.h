#pragma once
// One registered installer and whether it has installed.
#include <memory>

#include "kit/core/IServiceInstaller.h"

namespace OrvantSDK {

struct InstallerInfo {
    std::shared_ptr<IServiceInstaller> Installer;
    bool IsInstalled = false;
    InstallerPriority Priority() const { return Installer->Priority(); }
};

}  // namespace OrvantSDK
