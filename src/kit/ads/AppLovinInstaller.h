#pragma once
// Installs the AppLovin MAX mediation (when switched on) with its modules of
// the enabled ad types, in the order rewarded video, interstitial, banner.
#include "kit/ads/AbstractAdvertisingInstaller.h"
#include "kit/ads/AppLovinAdvertisingServiceImplementor.h"
#include "kit/ads/AppLovinBannerModuleImplementor.h"
#include "kit/ads/AppLovinInterstitialModuleImplementor.h"
#include "kit/ads/AppLovinRewardedVideoModuleImplementor.h"

namespace OrvantSDK {

class AppLovinInstaller
    : public AbstractAdvertisingInstaller<AppLovinSdkSettings, AppLovinAdvertisingServiceImplementor> {
protected:
    bool IsEnabled() override { return AdvertisingSettings()->IsAppLovinEnabled(); }
    void InstallAdModules() override {
        InstallAdImplementor<AppLovinRewardedVideoModuleImplementor>(AdType::RewardedVideo);
        InstallAdImplementor<AppLovinInterstitialModuleImplementor>(AdType::Interstitial);
        InstallAdImplementor<AppLovinBannerModuleImplementor>(AdType::Banner);
    }
};

}  // namespace OrvantSDK
