/*
 * Adds to the ad events a readiness query, a show by placement and a hide.
 */
#pragma once
// A banner module.
#include <string>

#include "kit/ads/IEventAds.h"

namespace OrvantSDK {

class IBanner : public virtual IEventAds {
public:
    virtual bool IsBannerAvailable() const = 0;
    virtual void ShowBanner(const std::string& placementName) = 0;
    virtual void HideBanner() = 0;
};

}  // namespace OrvantSDK
