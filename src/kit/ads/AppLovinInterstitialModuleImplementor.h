#pragma once
// The AppLovin MAX interstitial module: loads ahead once the SDK is ready,
// shows with the placement, and reloads after every close and failed display.
#include "kit/ads/AppLovinFullScreenModule.h"

namespace OrvantSDK {

class AppLovinInterstitialModuleImplementor
    : public AppLovinFullScreenModule<GenericInterstitialModule<AppLovinAdvertisingServiceImplementor>> {
public:
    void Initialize() override { Start(); }
    bool IsInterstitialAvailable() const override;
    void SetIsInterstitialAvailable(bool available) override { isAvailable = available; }
    void ShowInterstitial(const std::string& placementName) override;

protected:
    Engine::Vendor::MaxAdFormat Format() const override { return Engine::Vendor::MaxAdFormat::Interstitial; }
    void SdkLoad() override;
    void OnHidden(const Engine::Vendor::MaxAdInfo& adInfo) override;
};

}  // namespace OrvantSDK
