#pragma once
// A receiver of the ad layer's events; every argument is the record of one ad event.
#include "kit/ads/IAdActionParams.h"

namespace OrvantSDK {

class IAnalyticsAds {
public:
    virtual ~IAnalyticsAds() = default;
    virtual void SendAdRequested(const IAdActionParams& params) = 0;
    virtual void SendAdLoaded(const IAdActionParams& params) = 0;
    virtual void SendAdLoadFailed(const IAdActionParams& params) = 0;
    virtual void SendAdTryShow(const IAdActionParams& params) = 0;
    virtual void SendAdShow(const IAdActionParams& params) = 0;
    virtual void SendAdShowFailed(const IAdActionParams& params) = 0;
    virtual void SendAdNeeded(const IAdActionParams& params) = 0;
    virtual void SendAdFullyWatched(const IAdActionParams& params) = 0;
    virtual void SendAdClosed(const IAdActionParams& params) = 0;
    virtual void SendAdClicked(const IAdActionParams& params) = 0;
    virtual void SendAdImpressionReceived(const IAdActionParams& params) = 0;
};

}  // namespace OrvantSDK
