#pragma once
// The device record's view of headphones and the consent platform's GDPR flag.
#include <optional>

namespace OrvantSDK {

class IUserAnalyticsCustomInfo {
public:
    virtual ~IUserAnalyticsCustomInfo() = default;
    virtual bool IsHeadphonesPlugged() const = 0;
    // The platform preference "IABTCF_gdprApplies"; none when it is not set.
    virtual std::optional<int> IsGdprZone() const = 0;
};

}  // namespace OrvantSDK
