#pragma once
// The device record's view of the graphics device.
#include <string>

namespace OrvantSDK {

class IUserAnalyticsGpuInfo {
public:
    virtual ~IUserAnalyticsGpuInfo() = default;
    virtual std::string GpuName() const = 0;
    virtual std::string GpuVendor() const = 0;
    virtual std::string GraphicsApiVersion() const = 0;
    virtual bool IsGpuMultiThreaded() const = 0;
    // Megabytes.
    virtual int GpuSize() const = 0;
};

}  // namespace OrvantSDK
