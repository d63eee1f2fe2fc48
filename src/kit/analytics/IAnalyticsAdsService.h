#pragma once
// The fan-out of ad events: forwards each to the receivers of the event's ad type
// and the mediation events to every mediation receiver.
#include <memory>

#include "kit/ads/AdType.h"
#include "kit/analytics/IAnalyticsAdMediations.h"
#include "kit/analytics/IAnalyticsAds.h"
#include "kit/core/ServiceBases.h"

namespace OrvantSDK {

class IAnalyticsAdsService : public IAnalyticsAds, public IAnalyticsAdMediations {
public:
    using ServiceBases = ServiceBaseList<IAnalyticsAds, IAnalyticsAdMediations>;
    virtual void AddAnalyticsAdMediations(std::shared_ptr<IAnalyticsAdMediations> receiver) = 0;
    // type is one AdType flag.
    virtual void AddAnalyticsAds(std::shared_ptr<IAnalyticsAds> receiver, AdType type) = 0;
    // The saved count of fully watched ads of the type (RewardedVideo or Interstitial).
    virtual int GetFullViewsCount(AdType type) = 0;
};

}  // namespace OrvantSDK
