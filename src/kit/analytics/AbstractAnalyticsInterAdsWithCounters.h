#pragma once
// The counting interstitial receiver ("ad_inter_..." events; no fully-watched event).
#include "kit/analytics/AbstractAnalyticsFullScreenAdsWithCounters.h"

namespace OrvantSDK {

class AbstractAnalyticsInterAdsWithCounters
    : public AbstractAnalyticsFullScreenAdsWithCounters<AdAnalyticsEvents::Interstitial> {
public:
    using AbstractAnalyticsFullScreenAdsWithCounters::AbstractAnalyticsFullScreenAdsWithCounters;
};

}  // namespace OrvantSDK
