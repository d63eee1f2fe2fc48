/*
 * Resolves the modules initializer from whichever locator the caller passes in and keeps no state
 * of its own.
 */
#pragma once
// Shortcuts over the locator.
#include <memory>

#include "kit/core/IModulesInitializer.h"
#include "kit/core/IServiceLocator.h"

namespace OrvantSDK {

class ServiceLocatorUtility {
public:
    static std::shared_ptr<IModulesInitializer> ModulesInitializer(IServiceLocator& serviceLocator) {
        return serviceLocator.Resolve<IModulesInitializer>();
    }
};

}  // namespace OrvantSDK
