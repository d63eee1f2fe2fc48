#pragma once
// Something that binds services in the locator, once, in priority order.
#include "kit/core/InstallerPriority.h"

namespace OrvantSDK {

class IServiceLocator;

class IServiceInstaller {
public:
    virtual ~IServiceInstaller() = default;
    virtual InstallerPriority Priority() const = 0;
    virtual void Install(IServiceLocator& serviceLocator) = 0;
};

}  // namespace OrvantSDK
