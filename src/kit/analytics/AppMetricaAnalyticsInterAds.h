#pragma once
// AppMetrica's counting interstitial receiver (registered for that ad type by AppMetrica's installer).
#include "kit/analytics/AbstractAnalyticsInterAdsWithCounters.h"

namespace OrvantSDK {

class AppMetricaAnalyticsInterAds : public AbstractAnalyticsInterAdsWithCounters {
public:
    using AbstractAnalyticsInterAdsWithCounters::AbstractAnalyticsInterAdsWithCounters;
};

}  // namespace OrvantSDK
