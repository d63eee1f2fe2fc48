#pragma once
// The ad-event record of the AppLovin MAX mediation, filled from the SDK's ad info.
#include "engine/vendor/MaxAdInfo.h"
#include "engine/vendor/MaxSdkConfiguration.h"
#include "kit/ads/AbstractAdActionParams.h"

namespace OrvantSDK {

class AppLovinAdActionParams : public AbstractAdActionParams {
public:
    // Placement, network, format, the SDK's country code and the revenue (floored at 0).
    void SetBaseParameters(const Engine::Vendor::MaxAdInfo& adInfo,
                           const Engine::Vendor::MaxSdkConfiguration& sdkConfiguration);
    // Seven entries: adUnitId, adFormat, networkName, placement, revenue (not floored), countryCode,
    // networkPlacement.
    void SetImpressionParameters(const Engine::Vendor::MaxAdInfo& adInfo,
                                 const Engine::Vendor::MaxSdkConfiguration& sdkConfiguration);
};

}  // namespace OrvantSDK
