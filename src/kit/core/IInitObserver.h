#pragma once
// Measures the kit's start-up: the whole, each module and each service inside a module.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "kit/core/IInitializable.h"
#include "kit/core/IOrvantInitInfo.h"

namespace OrvantSDK {

class IInitObserver {
public:
    virtual ~IInitObserver() = default;
    virtual Engine::Event<const IOrvantInitInfo&>& OnInitDataReady() = 0;
    // Seconds since the kit's start moment (real time).
    virtual float CurrentTime() const = 0;
    virtual float InitStarted() = 0;
    virtual float InitCompleted() = 0;
    virtual float SetModuleUnitInitTime(ModuleType module, const std::string& name, float startTime,
                                        bool isUserDependent) = 0;
    virtual float SetModuleInitTime(ModuleType module, float startTime) = 0;
    virtual void SubscribeToInitializer(std::shared_ptr<IInitializable> service, ModuleType module,
                                        const std::string& serviceName) = 0;
};

}  // namespace OrvantSDK
