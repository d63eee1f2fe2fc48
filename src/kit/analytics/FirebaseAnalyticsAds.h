#pragma once
// Firebase's ad receiver, registered for banners, interstitials and rewarded
// videos whatever types are enabled: milestones of fully watched ads
// ("af_ad_reward<N>" up to 20, "af_ad_interstitial<N>" up to 25, every fifth),
// and every impression as "ad_impression" and then "custom_ad_impression" with
// ad_platform, ad_source, ad_unit_name, ad_format, currency "USD" and the revenue
// as a 64-bit float "value".
#include "kit/analytics/FirebaseConstants.h"
#include "kit/analytics/ViewMilestoneAnalyticsAds.h"

namespace OrvantSDK {

class FirebaseAnalyticsAds : public ViewMilestoneAnalyticsAds {
public:
    FirebaseAnalyticsAds(IAnalyticsAdsService* adsService, std::shared_ptr<IAnalytics> analytics)
        : ViewMilestoneAnalyticsAds(
              adsService, std::move(analytics),
              {"FirebaseAnalyticsAds", FirebaseConstants::AdReward, FirebaseConstants::MaxRewardedVideosCount,
               FirebaseConstants::AdInterstitial, FirebaseConstants::MaxInterstitialsCount}) {}

    void SendAdImpressionReceived(const IAdActionParams& params) override;
};

}  // namespace OrvantSDK
