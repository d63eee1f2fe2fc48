#pragma once
// The Facebook audience network, prepared by the mediation before its own
// start: limited data use, then the network's start (once only).
#include "kit/ads/IFacebookAdsAdapter.h"
#include "kit/core/ServiceBases.h"

namespace OrvantSDK {

class FacebookAdsAdapter : public IFacebookAdsAdapter {
public:
    using ServiceBases = ServiceBaseList<IFacebookAdsAdapter>;
    void Initialize() override;
    void SetFBAdsTracking(bool isEnabled) override { (void)isEnabled; }
    void SetDataProcessingOptions() override;

private:
    bool _isInitialized = false;
};

}  // namespace OrvantSDK
