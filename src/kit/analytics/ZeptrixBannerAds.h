#pragma once
// Zeptrix's counting banner receiver (registered for that ad type by Zeptrix's installer).
#include "kit/analytics/AbstractAnalyticsBannerAdsWithCounters.h"

namespace OrvantSDK {

class ZeptrixBannerAds : public AbstractAnalyticsBannerAdsWithCounters {
public:
    using AbstractAnalyticsBannerAdsWithCounters::AbstractAnalyticsBannerAdsWithCounters;
};

}  // namespace OrvantSDK
