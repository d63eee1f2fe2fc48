#pragma once
// An ad receiver that sends milestones of fully watched ads: for a rewarded video
// "<reward event><count>" when the saved rewarded count (this view included) is at
// most its limit and divisible by 5, for an interstitial "<interstitial
// event><count>" by the interstitial count and its limit; no parameters. Another
// ad type logs the warning "<receiver>: Not supported AdType (<type>)". The base
// of the Firebase and AppsFlyer ad receivers; the other ad operations do nothing
// unless a receiver says otherwise.
//
// The ads service owns its receivers: a receiver keeps a plain pointer to it.
#include <memory>
#include <string>

#include "kit/analytics/AbstractAnalyticsAds.h"

namespace OrvantSDK {

class ViewMilestoneAnalyticsAds : public AbstractAnalyticsAds {
public:
    struct Milestones {
        const char* receiverName;
        const char* rewardedEvent;
        int maxRewardedVideos;
        const char* interstitialEvent;
        int maxInterstitials;
    };

    ViewMilestoneAnalyticsAds(IAnalyticsAdsService* adsService, std::shared_ptr<IAnalytics> analytics,
                              Milestones milestones)
        : AbstractAnalyticsAds(nullptr, std::move(analytics)),
          _adsService(adsService),
          _milestones(milestones) {}

    void SendAdFullyWatched(const IAdActionParams& params) override;

protected:
    IAnalyticsAdsService* _adsService;

private:
    Milestones _milestones;
};

}  // namespace OrvantSDK
