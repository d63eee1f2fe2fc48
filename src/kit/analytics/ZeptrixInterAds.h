#pragma once
// Zeptrix's counting interstitial receiver (registered for that ad type by Zeptrix's installer).
#include "kit/analytics/AbstractAnalyticsInterAdsWithCounters.h"

namespace OrvantSDK {

class ZeptrixInterAds : public AbstractAnalyticsInterAdsWithCounters {
public:
    using AbstractAnalyticsInterAdsWithCounters::AbstractAnalyticsInterAdsWithCounters;
};

}  // namespace OrvantSDK
