#pragma once
// The device record's view of the phone: brand, maker, model, system, battery, root and emulator checks.
#include <string>

#include "engine/device/SystemInfo.h"

namespace OrvantSDK {

class IUserAnalyticsDeviceInfo {
public:
    virtual ~IUserAnalyticsDeviceInfo() = default;
    virtual std::string BrandName() const = 0;
    virtual std::string ManufacturerName() const = 0;
    virtual std::string ApiVersion() const = 0;
    virtual std::string ModelName() const = 0;
    virtual std::string OperatingSystem() const = 0;
    // 0 to 1 (-1 when unknown).
    virtual float BatteryLevel() const = 0;
    virtual Engine::BatteryStatus BatteryStatus() const = 0;
    virtual bool IsRooted() const = 0;
    virtual bool IsEmulator() const = 0;
};

}  // namespace OrvantSDK
