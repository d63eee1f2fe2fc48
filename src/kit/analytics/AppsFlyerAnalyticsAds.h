#pragma once
// AppsFlyer's ad receiver: milestones of fully watched ads ("af_ad_reward<N>" up
// to 20, "af_ad_interstitial<N>" up to 25, every fifth) and every impression's
// revenue through the ad-revenue connector (network, the mediation's type:
// "IronSource", "AppLovin" or, for anything else, custom, which logs "Not
// supported mediation: <name>." unless the name is "Editor"; revenue; "USD"),
// written to the event log as "AppsFlyer (Revenue SDK Connector)".
#include "kit/analytics/AppsFlyerConstants.h"
#include "kit/analytics/ViewMilestoneAnalyticsAds.h"

namespace OrvantSDK {

class AppsFlyerAnalyticsAds : public ViewMilestoneAnalyticsAds {
public:
    static constexpr const char* RevenueServiceName = "AppsFlyer (Revenue SDK Connector)";

    AppsFlyerAnalyticsAds(IAnalyticsAdsService* adsService, std::shared_ptr<IAnalytics> analytics)
        : ViewMilestoneAnalyticsAds(
              adsService, std::move(analytics),
              {"AppsFlyerAnalyticsAds", AppsFlyerConstants::RewardedWatched,
               AppsFlyerConstants::MaxRewardedVideosCount, AppsFlyerConstants::InterWatched,
               AppsFlyerConstants::MaxInterstitialsCount}) {}

    void SendAdImpressionReceived(const IAdActionParams& params) override;
};

}  // namespace OrvantSDK
