#pragma once
// AppMetrica's counting banner receiver (registered for that ad type by AppMetrica's installer).
#include "kit/analytics/AbstractAnalyticsBannerAdsWithCounters.h"

namespace OrvantSDK {

class AppMetricaAnalyticsBannerAds : public AbstractAnalyticsBannerAdsWithCounters {
public:
    using AbstractAnalyticsBannerAdsWithCounters::AbstractAnalyticsBannerAdsWithCounters;
};

}  // namespace OrvantSDK
