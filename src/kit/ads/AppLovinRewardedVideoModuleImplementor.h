#pragma once
// The AppLovin MAX rewarded-video module: loads ahead once the SDK is ready,
// shows with the placement, and reloads after every close (when the possibly
// delayed closed event passes) and failed display.
#include "kit/ads/AppLovinFullScreenModule.h"

namespace OrvantSDK {

class AppLovinRewardedVideoModuleImplementor
    : public AppLovinFullScreenModule<GenericRewardedVideoModule<AppLovinAdvertisingServiceImplementor>> {
public:
    void Initialize() override;
    bool IsVideoAvailable() const override;
    void SetIsVideoAvailable(bool available) override { isAvailable = available; }
    void ShowVideo(const std::string& placementName) override;

protected:
    Engine::Vendor::MaxAdFormat Format() const override { return Engine::Vendor::MaxAdFormat::Rewarded; }
    void SdkLoad() override;
    void OnHidden(const Engine::Vendor::MaxAdInfo& adInfo) override;

private:
    Engine::Subscription _closed;
};

}  // namespace OrvantSDK
