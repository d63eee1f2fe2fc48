/*
 * Adds to the ad events a readiness query and a show by placement name.
 */
#pragma once
// A rewarded-video module.
#include <string>

#include "kit/ads/IEventAds.h"

namespace OrvantSDK {

class IRewardedVideo : public virtual IEventAds {
public:
    virtual bool IsVideoAvailable() const = 0;
    virtual void ShowVideo(const std::string& placementName) = 0;
};

}  // namespace OrvantSDK
