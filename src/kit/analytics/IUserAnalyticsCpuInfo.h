/*
 * Offers read-only processor facts; five of them share their names with queries of
 * INativeUserData, while CpuType and CpuCores have no counterpart there.
 */
#pragma once
// The device record's view of the processor.
#include <string>

namespace OrvantSDK {

class IUserAnalyticsCpuInfo {
public:
    virtual ~IUserAnalyticsCpuInfo() = default;
    virtual std::string CpuNameSource() const = 0;
    virtual std::string CpuName() const = 0;
    virtual std::string CpuType() const = 0;
    virtual std::string CpuVendor() const = 0;
    virtual int CpuCores() const = 0;
    virtual int MaxCpuFrequency() const = 0;
    virtual int MinCpuFrequency() const = 0;
};

}  // namespace OrvantSDK
