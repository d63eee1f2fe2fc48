#pragma once
// The kit's module initialiser (bound as IModulesInitializer by ModulesInitializerInstaller).
#include <map>
#include <memory>

#include "kit/core/ILogger.h"
#include "kit/core/IModulesInitializer.h"
#include "kit/core/IResolvable.h"
#include "kit/core/ServiceBases.h"

namespace OrvantSDK {

class ModulesInitializer : public IModulesInitializer, public IResolvable {
public:
    using ServiceBases = ServiceBaseList<IModulesInitializer, IResolvable>;

    Engine::Event<ModuleType>& OnModuleInitialized() override { return _onModuleInitialized; }
    bool AddInitializer(std::shared_ptr<IModuleInitializer> initializer) override;
    // Runs each registered module (skipping those already initialised) to its end. A module whose
    // start-up throws, or ends without reporting itself initialised, is logged as an error and the
    // run goes on with the next.
    Engine::Routine InitializeAllModules() override;
    bool IsModuleInitialized(ModuleType type) const override;
    void ResolveDependencies(IServiceLocator& serviceLocator) override;

private:
    Engine::Event<ModuleType> _onModuleInitialized;
    std::map<ModuleType, std::shared_ptr<IModuleInitializer>> _modulesInitializers;
    IServiceLocator* _serviceLocator = nullptr;
    std::shared_ptr<ILogger> _logger;
    bool _isInitialized = false;
};

}  // namespace OrvantSDK
