#pragma once
// The kit's start-up report.
#include <map>

#include "kit/core/ModuleInfo.h"
#include "kit/core/ModuleType.h"

namespace OrvantSDK {

class IOrvantInitInfo {
public:
    virtual ~IOrvantInitInfo() = default;
    // When the kit started, seconds after the application started.
    virtual float TimeSinceStartup() const = 0;
    // The kit's whole start-up duration.
    virtual float InitTime() const = 0;
    virtual const std::map<ModuleType, ModuleInfo>& ModuleInfos() const = 0;
};

}  // namespace OrvantSDK
