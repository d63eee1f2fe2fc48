#pragma once
// The static face of the ad layer for the game and the kit's own screens. Its
// calls forward to the ad manager found in the kit's locator; its events turn
// the manager's ad-event records into per-AdType notifications:
//
//   loaded       a load answered Success
//   try show     a module starts showing
//   opened       an ad opened with Success (a banner: only once one has loaded)
//   show failed  an ad's opened event carried any other result
//   closed       an ad closed with Success or Skip
//   clicked      the player tapped an ad
//   rewarded     a rewarded video earned its reward
//
// The events connect when the advertising module creates the one instance;
// listeners may subscribe before. Disposing (and destroying) the instance
// disconnects it and drops every listener. Before the manager exists, calls
// log "Advertising not initialised." at error level and do nothing:
// availability answers false, placements answer "", a result callback is
// never called.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "kit/ads/AdActionResultType.h"
#include "kit/ads/AdType.h"
#include "kit/ads/IAdvertisingManager.h"

namespace OrvantSDK {

class OrvantAdvertising {
public:
    static constexpr const char* AdvertisingNotInitialisedMessage = "Advertising not initialised.";

    static Engine::Event<AdType>& OnAdLoaded();
    static Engine::Event<AdType>& OnAdTryShow();
    static Engine::Event<AdType>& OnAdOpened();
    static Engine::Event<AdType>& OnAdClosed();
    static Engine::Event<AdType>& OnAdClicked();
    static Engine::Event<AdType>& OnAdShowFailed();
    static Engine::Event<>& OnRewardedVideoAdRewarded();

    static bool IsAdAvailable(AdType adType, const std::string& placement);
    static void ShowRewardVideo(const std::string& placement, AdActionCallback resultAction = nullptr);
    static void ShowInterstitialVideo(const std::string& placement, AdActionCallback resultAction = nullptr);
    static void DisplayBanner(const std::string& placement, AdActionCallback resultAction = nullptr);
    static void HideBanner(AdActionCallback resultAction = nullptr);
    static void LockAd(AdType adType, const std::string& reason);
    static void UnlockAd(AdType adType, const std::string& reason);
    static void ValidateIntegration();
    static std::string RewardPlacement();
    static std::string InterstitialPlacement();
    static std::string BannerPlacement();
    static bool IsVideoAdsShowing();
    // The manager, looked up in the kit's locator until one is found; then kept while it lives.
    static std::shared_ptr<IAdvertisingManager> AdvertisingManager();

    // Connects the static events to the manager, unless an instance is connected already.
    OrvantAdvertising();
    ~OrvantAdvertising();
    OrvantAdvertising(const OrvantAdvertising&) = delete;
    OrvantAdvertising& operator=(const OrvantAdvertising&) = delete;
    // Disconnects from the manager and drops every listener of the static events.
    void Dispose();
    bool IsConnected() const;

private:
    Engine::Subscriptions _managerSubscriptions;
};

}  // namespace OrvantSDK
