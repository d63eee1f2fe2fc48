/*
 * Picks the rewarded-video names for the full-screen template; as this group has FullyWatched, the
 * template's compile-time check keeps the fully-watched send it leaves out for other groups.
 */
#pragma once
// The counting rewarded-video receiver ("ad_reward_..." events, "ad_reward_full" included).
#include "kit/analytics/AbstractAnalyticsFullScreenAdsWithCounters.h"

namespace OrvantSDK {

class AbstractAnalyticsRewardedAdsWithCounters
    : public AbstractAnalyticsFullScreenAdsWithCounters<AdAnalyticsEvents::RewardedVideo> {
public:
    static constexpr const char* FullyWatchedEventName = AdAnalyticsEvents::RewardedVideo::FullyWatched;
    using AbstractAnalyticsFullScreenAdsWithCounters::AbstractAnalyticsFullScreenAdsWithCounters;
};

}  // namespace OrvantSDK
