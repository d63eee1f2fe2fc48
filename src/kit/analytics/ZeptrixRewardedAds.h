#pragma once
// Zeptrix's counting rewarded-video receiver (registered for that ad type by Zeptrix's installer).
#include "kit/analytics/AbstractAnalyticsRewardedAdsWithCounters.h"

namespace OrvantSDK {

class ZeptrixRewardedAds : public AbstractAnalyticsRewardedAdsWithCounters {
public:
    using AbstractAnalyticsRewardedAdsWithCounters::AbstractAnalyticsRewardedAdsWithCounters;
};

}  // namespace OrvantSDK
