/*
 * Adds to the ad events a readiness query and a show by placement, without a hide.
 */
#pragma once
// An interstitial module.
#include <string>

#include "kit/ads/IEventAds.h"

namespace OrvantSDK {

class IInterstitial : public virtual IEventAds {
public:
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial(const std::string& placementName) = 0;
};

}  // namespace OrvantSDK
