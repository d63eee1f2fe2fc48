/*
 * Hands out two start-up times and the module map through a read-only interface, as given to the
 * constructor.
 */
#pragma once
// The start-up report; ModuleInfos is the observer's own map (not a copy).
#include "kit/core/IOrvantInitInfo.h"

namespace OrvantSDK {

class OrvantInitInfo : public IOrvantInitInfo {
public:
    OrvantInitInfo(float timeSinceStartup, float initTime,
                   const std::map<ModuleType, ModuleInfo>& moduleInfos)
        : _timeSinceStartup(timeSinceStartup), _initTime(initTime), _moduleInfos(moduleInfos) {}
    float TimeSinceStartup() const override { return _timeSinceStartup; }
    float InitTime() const override { return _initTime; }
    const std::map<ModuleType, ModuleInfo>& ModuleInfos() const override { return _moduleInfos; }

private:
    float _timeSinceStartup;
    float _initTime;
    // A reference member: the map must outlive this object, and later changes to it show through
    // ModuleInfos().
    const std::map<ModuleType, ModuleInfo>& _moduleInfos;
};

}  // namespace OrvantSDK
