#pragma once
// AppMetrica's counting rewarded-video receiver (registered for that ad type by AppMetrica's installer).
#include "kit/analytics/AbstractAnalyticsRewardedAdsWithCounters.h"

namespace OrvantSDK {

class AppMetricaAnalyticsRewardedAds : public AbstractAnalyticsRewardedAdsWithCounters {
public:
    using AbstractAnalyticsRewardedAdsWithCounters::AbstractAnalyticsRewardedAdsWithCounters;
};

}  // namespace OrvantSDK
