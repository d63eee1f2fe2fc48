/*
 * Declares the native queries as pure virtual and non-const, so an implementation may do work or
 * change its own state while answering, unlike the const views of the device record.
 */
#pragma once
// The device facts that only the phone's native side knows.
#include <cstdint>
#include <string>

namespace OrvantSDK {

class INativeUserData {
public:
    virtual ~INativeUserData() = default;
    virtual std::string BrandName() = 0;
    virtual std::string ManufacturerName() = 0;
    virtual std::string ApiVersion() = 0;
    virtual std::string CpuNameSource() = 0;
    virtual std::string CpuName() = 0;
    virtual std::string CpuVendor() = 0;
    virtual int MinCpuFrequency() = 0;
    virtual int MaxCpuFrequency() = 0;
    // Sizes are 64-bit because a 32-bit byte count would stop just short of 4 GiB.
    virtual uint64_t RamFreeSize() = 0;
    virtual uint64_t MainStorageFreeSize() = 0;
    virtual uint64_t MainStorageTotalSize() = 0;
    virtual uint64_t ExtendedStorageFreeSize() = 0;
    virtual uint64_t ExtendedStorageTotalSize() = 0;
    virtual std::string ConnectionCarrierName() = 0;
    virtual std::string TimeZoneId() = 0;
    virtual bool IsRooted() = 0;
    // gpuName: the graphics device's name.
    virtual bool IsEmulator(const std::string& gpuName) = 0;
    // This can change while the game runs, so an earlier answer may be out of date.
    virtual bool IsHeadphonesPlugged() = 0;
};

}  // namespace OrvantSDK
