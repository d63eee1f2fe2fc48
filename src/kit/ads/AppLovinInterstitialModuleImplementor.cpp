/*
 * Supplies the interstitial's SDK calls to the shared full-screen base, which owns the callbacks,
 * the retries and isAvailable.
 */
#include "kit/ads/AppLovinInterstitialModuleImplementor.h"

#include "engine/vendor/MaxSdk.h"

namespace OrvantSDK {

using Engine::Vendor::MaxSdk;

bool AppLovinInterstitialModuleImplementor::IsInterstitialAvailable() const {
    // Both must hold: the flag drops as soon as Load begins, and the SDK has the last word on
    // readiness.
    return isAvailable && MaxSdk::IsInterstitialReady(AdUnitId());
}

void AppLovinInterstitialModuleImplementor::SdkLoad() {
    MaxSdk::LoadInterstitial(AdUnitId());
}

void AppLovinInterstitialModuleImplementor::ShowInterstitial(const std::string& placementName) {
    InterstitialModuleImplementor::ShowInterstitial(placementName);
    RaiseTryShow(placementName);
    MaxSdk::ShowInterstitial(AdUnitId(), placementName);
}

// Each close counts as a full watch, raised before the hide; the reload comes last.
void AppLovinInterstitialModuleImplementor::OnHidden(const Engine::Vendor::MaxAdInfo& adInfo) {
    Invoke_OnAdFullyWatch(MakeRecord(AdActionResultType::Unknown, adInfo));
    Invoke_OnAdHide(MakeRecord(AdActionResultType::Unknown, adInfo));
    Load();
}

}  // namespace OrvantSDK
