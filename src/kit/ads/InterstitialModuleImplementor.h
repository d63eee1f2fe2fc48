#pragma once
// The base of every interstitial module. An availability query on a module
// with no ad ready carries NotAvailable.
#include "kit/ads/EventAdsImplementor.h"
#include "kit/ads/IInterstitial.h"

namespace OrvantSDK {

class InterstitialModuleImplementor : public EventAdsImplementor, public IInterstitial {
public:
    OrvantSDK::AdType AdType() const override { return OrvantSDK::AdType::Interstitial; }
    void ShowInterstitial(const std::string& placementName) override { cachedPlacement = placementName; }
    // The mediation keeps the availability flag.
    virtual void SetIsInterstitialAvailable(bool available) = 0;

    void Invoke_OnAdNeeded(Record record) override {
        if (!IsInterstitialAvailable()) record->SetActionResultType(AdActionResultType::NotAvailable);
        EventAdsImplementor::Invoke_OnAdNeeded(std::move(record));
    }
};

}  // namespace OrvantSDK
