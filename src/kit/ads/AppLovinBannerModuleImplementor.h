#pragma once
// The AppLovin MAX banner module: available as soon as it runs; a show asked
// before any banner has loaded creates the banner (it then loads and
// refreshes by itself) and opens on its first successful load. Load failures
// are only reported: the SDK refreshes the banner.
#include <string>

#include "kit/ads/AppLovinModuleSupport.h"

namespace OrvantSDK {

class AppLovinBannerModuleImplementor
    : public AppLovinModuleSupport<GenericBannerModule<AppLovinAdvertisingServiceImplementor>> {
public:
    void Initialize() override;
    bool IsBannerAvailable() const override { return _isBannerAvailable; }
    void SetIsBannerAvailable(bool available) override { _isBannerAvailable = available; }
    void ShowBanner(const std::string& placementName) override;
    void HideBanner() override;
    void LoadBanner(const std::string& placementName);

private:
    bool _isBannerAvailable = false;
    std::string _bannerAdNetworkName;
    bool _isBannerLoaded = false;
    bool _isBannerSetted = false;
};

}  // namespace OrvantSDK
