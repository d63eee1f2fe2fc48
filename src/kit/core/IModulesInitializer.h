#pragma once
// Runs the registered modules' start-ups one after another, in ModuleType order.
#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "kit/core/IModuleInitializer.h"

namespace OrvantSDK {

class IModulesInitializer {
public:
    virtual ~IModulesInitializer() = default;
    virtual Engine::Event<ModuleType>& OnModuleInitialized() = 0;
    virtual bool AddInitializer(std::shared_ptr<IModuleInitializer> initializer) = 0;
    virtual Engine::Routine InitializeAllModules() = 0;
    virtual bool IsModuleInitialized(ModuleType type) const = 0;
};

}  // namespace OrvantSDK
