/*
 * Turns a fully watched ad into a milestone event: the ad's type selects a prefix and a limit, the
 * ads service supplies the count, and only certain counts are sent.
 */
#include "kit/analytics/ViewMilestoneAnalyticsAds.h"

#include "kit/ads/IAdActionParams.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

void ViewMilestoneAnalyticsAds::SendAdFullyWatched(const IAdActionParams& params) {
    const char* event = nullptr;
    int max = 0;
    AdType type = params.AdType();
    if (type == AdType::RewardedVideo) {
        event = _milestones.rewardedEvent;
        max = _milestones.maxRewardedVideos;
    } else if (type == AdType::Interstitial) {
        event = _milestones.interstitialEvent;
        max = _milestones.maxInterstitials;
    } else {
        // The type is settled before the null checks below, so an unsupported one is warned about
        // even with no service or analytics.
        if (auto logger = Orvant::Logger())
            logger->LogWarning(std::string(_milestones.receiverName) + ": Not supported AdType (" +
                               ToString(type) + ")");
        return;
    }
    if (!_adsService || !analytics) return;
    int count = _adsService->GetFullViewsCount(type);
    // With a limit of 12, counts 5 and 10 are sent, 7 is not a multiple of 5, and 15 is over the
    // limit.
    if (count <= max && count % 5 == 0) analytics->SendEvent(event + std::to_string(count));
}

}  // namespace OrvantSDK
