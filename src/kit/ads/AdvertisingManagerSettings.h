#pragma once
// What the advertising module hands the ad manager: whether tracking is allowed.
#include "kit/ads/IAdvertisingManagerSettings.h"

namespace OrvantSDK {

class AdvertisingManagerSettings : public IAdvertisingManagerSettings {
public:
    explicit AdvertisingManagerSettings(bool isTrackingEnabled) : _isTrackingEnabled(isTrackingEnabled) {}
    bool IsTrackingEnabled() const override { return _isTrackingEnabled; }

private:
    bool _isTrackingEnabled = false;
};

}  // namespace OrvantSDK
