#pragma once
// The fan-out of ad events and mediation start-up events to the analytics back-ends.
#include "kit/analytics/IAnalyticsAdMediations.h"
#include "kit/analytics/IAnalyticsAds.h"

namespace OrvantSDK {

class IAnalyticsAdsService : public IAnalyticsAds, public IAnalyticsAdMediations {};

}  // namespace OrvantSDK
