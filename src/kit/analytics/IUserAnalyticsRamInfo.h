#pragma once
// The device record's view of the memory, in bytes.
#include <cstdint>

namespace OrvantSDK {

class IUserAnalyticsRamInfo {
public:
    virtual ~IUserAnalyticsRamInfo() = default;
    // Read once, when the record was made.
    virtual uint64_t RamFreeSize() const = 0;
    virtual uint64_t RamTotalSize() const = 0;
};

}  // namespace OrvantSDK
