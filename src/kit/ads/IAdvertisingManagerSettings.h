#pragma once
// What the ad manager hands each mediation at its start.
namespace OrvantSDK {

class IAdvertisingManagerSettings {
public:
    virtual ~IAdvertisingManagerSettings() = default;
    virtual bool IsTrackingEnabled() const = 0;
};

}  // namespace OrvantSDK
