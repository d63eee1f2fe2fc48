#pragma once
// One kit module's start-up.
#include "engine/scene/Routine.h"
#include "kit/core/ModuleType.h"

namespace OrvantSDK {

class IModuleInitializer {
public:
    virtual ~IModuleInitializer() = default;
    virtual bool IsInitialized() const = 0;
    virtual ModuleType Module() const = 0;
    // A timed routine; it must set IsInitialized before it ends.
    virtual Engine::Routine Initialize() = 0;
};

}  // namespace OrvantSDK
