#pragma once
// The device record's view of the main and the extended storage, in bytes.
#include <cstdint>

namespace OrvantSDK {

class IUserAnalyticsStorageInfo {
public:
    virtual ~IUserAnalyticsStorageInfo() = default;
    virtual uint64_t MainStorageFreeSize() const = 0;
    virtual uint64_t MainStorageTotalSize() const = 0;
    virtual uint64_t ExtendedStorageFreeSize() const = 0;
    virtual uint64_t ExtendedStorageTotalSize() const = 0;
};

}  // namespace OrvantSDK
