/*
 * Forwards ad calls to a manager found through the service locator and rebroadcasts the manager's
 * ad records as plain notifications that carry the ad type at most. Listeners, the connected
 * instance and a weak reference to the manager sit in one static record, so the static calls work
 * with or without an instance. Constructing the first instance subscribes to the manager; several
 * handlers then filter by result or ad type before raising a static event. Actions log when no
 * manager is found, while queries quietly answer false or an empty string.
 */
#include "kit/ads/OrvantAdvertising.h"

#include "kit/core/Orvant.h"

namespace OrvantSDK {

namespace {
struct Statics {
    Engine::Event<AdType> loaded, tryShow, opened, closed, clicked, showFailed;
    Engine::Event<> rewarded;
    OrvantAdvertising* instance = nullptr;
    // Weak, so this cache does not keep the manager alive; once it is gone, lock() gives null and
    // the next lookup asks the locator again.
    std::weak_ptr<IAdvertisingManager> manager;
};
// Built on the first call, so a listener can subscribe before an instance exists and regardless of
// static initialisation order across files.
Statics& S() {
    static Statics statics;
    return statics;
}

// The manager, or null after logging that advertising is not there yet.
std::shared_ptr<IAdvertisingManager> ManagerOrLog() {
    auto manager = OrvantAdvertising::AdvertisingManager();
    if (!manager)
        if (auto logger = Orvant::Logger())
            logger->LogError(OrvantAdvertising::AdvertisingNotInitialisedMessage);
    return manager;
}
}  // namespace

Engine::Event<AdType>& OrvantAdvertising::OnAdLoaded() {
    return S().loaded;
}
Engine::Event<AdType>& OrvantAdvertising::OnAdTryShow() {
    return S().tryShow;
}
Engine::Event<AdType>& OrvantAdvertising::OnAdOpened() {
    return S().opened;
}
Engine::Event<AdType>& OrvantAdvertising::OnAdClosed() {
    return S().closed;
}
Engine::Event<AdType>& OrvantAdvertising::OnAdClicked() {
    return S().clicked;
}
Engine::Event<AdType>& OrvantAdvertising::OnAdShowFailed() {
    return S().showFailed;
}
Engine::Event<>& OrvantAdvertising::OnRewardedVideoAdRewarded() {
    return S().rewarded;
}

std::shared_ptr<IAdvertisingManager> OrvantAdvertising::AdvertisingManager() {
    auto manager = S().manager.lock();
    if (!manager) {
        manager = Orvant::ServiceLocator().Resolve<IAdvertisingManager>();
        // A null result is stored too, which leaves the cache empty so that the next call tries
        // the locator again.
        S().manager = manager;
    }
    return manager;
}

bool OrvantAdvertising::IsAdAvailable(AdType adType, const std::string& placement) {
    auto manager = AdvertisingManager();
    return manager && manager->IsAdTypeAvailable(adType, placement);
}

void OrvantAdvertising::ShowRewardVideo(const std::string& placement, AdActionCallback resultAction) {
    if (auto manager = ManagerOrLog())
        manager->TryShowAdByModule(AdType::RewardedVideo, placement, std::move(resultAction));
}

void OrvantAdvertising::ShowInterstitialVideo(const std::string& placement, AdActionCallback resultAction) {
    if (auto manager = ManagerOrLog())
        manager->TryShowAdByModule(AdType::Interstitial, placement, std::move(resultAction));
}

void OrvantAdvertising::DisplayBanner(const std::string& placement, AdActionCallback resultAction) {
    if (auto manager = ManagerOrLog())
        manager->TryShowAdByModule(AdType::Banner, placement, std::move(resultAction));
}

void OrvantAdvertising::HideBanner(AdActionCallback resultAction) {
    if (auto manager = ManagerOrLog()) manager->TryHideAdByModule(AdType::Banner, std::move(resultAction));
}

void OrvantAdvertising::LockAd(AdType adType, const std::string& reason) {
    if (auto manager = ManagerOrLog()) manager->LockAd(adType, reason);
}

void OrvantAdvertising::UnlockAd(AdType adType, const std::string& reason) {
    if (auto manager = ManagerOrLog()) manager->UnlockAd(adType, reason);
}

void OrvantAdvertising::ValidateIntegration() {
    if (auto manager = ManagerOrLog()) manager->ValidateIntegration();
}

std::string OrvantAdvertising::RewardPlacement() {
    auto manager = AdvertisingManager();
    return manager ? manager->GetPlacementForAdType(AdType::RewardedVideo) : std::string();
}

std::string OrvantAdvertising::InterstitialPlacement() {
    auto manager = AdvertisingManager();
    return manager ? manager->GetPlacementForAdType(AdType::Interstitial) : std::string();
}

std::string OrvantAdvertising::BannerPlacement() {
    auto manager = AdvertisingManager();
    return manager ? manager->GetPlacementForAdType(AdType::Banner) : std::string();
}

bool OrvantAdvertising::IsVideoAdsShowing() {
    auto manager = AdvertisingManager();
    return manager && manager->IsFullScreenAdShowing();
}

OrvantAdvertising::OrvantAdvertising() {
    // The first instance wins: a later one subscribes to nothing, otherwise each manager event
    // would be raised twice.
    if (S().instance) return;
    S().instance = this;
    auto manager = AdvertisingManager();
    if (!manager) return;
    auto& m = _managerSubscriptions;
    // The handlers reach listeners through S() and capture no instance; the tokens in
    // _managerSubscriptions end the connection when cleared.
    m += manager->OnAdRespond().Subscribe([](const IAdActionParams& p) {
        // Failed loads stop here, as no static event reports them.
        if (p.ActionResultType() == AdActionResultType::Success) S().loaded.Invoke(p.AdType());
    });
    m += manager->OnAdTryShow().Subscribe([](const IAdActionParams& p) { S().tryShow.Invoke(p.AdType()); });
    m += manager->OnAdOpened().Subscribe([](const IAdActionParams& p) {
        if (p.ActionResultType() == AdActionResultType::Success)
            S().opened.Invoke(p.AdType());
        else
            S().showFailed.Invoke(p.AdType());
    });
    m += manager->OnAdClosed().Subscribe([](const IAdActionParams& p) {
        auto result = p.ActionResultType();
        // Any other result, such as Error, ends here without a notification.
        if (result == AdActionResultType::Success || result == AdActionResultType::Skip)
            S().closed.Invoke(p.AdType());
    });
    m += manager->OnAdClicked().Subscribe([](const IAdActionParams& p) { S().clicked.Invoke(p.AdType()); });
    m += manager->OnAdsFullyWatch().Subscribe([](const IAdActionParams& p) {
        // The rewarded event has no type argument, so a full watch of another ad type must not get
        // through.
        if (p.AdType() == AdType::RewardedVideo) S().rewarded.Invoke();
    });
}

OrvantAdvertising::~OrvantAdvertising() {
    // Dispose empties the shared record whoever calls it, so an instance that never connected must
    // not run it: that would drop the listeners of the connected one.
    if (IsConnected()) Dispose();
}

bool OrvantAdvertising::IsConnected() const {
    return S().instance == this;
}

void OrvantAdvertising::Dispose() {
    _managerSubscriptions.Clear();
    auto& s = S();
    s.loaded.Clear();
    s.tryShow.Clear();
    s.opened.Clear();
    s.closed.Clear();
    s.clicked.Clear();
    s.showFailed.Clear();
    s.rewarded.Clear();
    // Frees the slot, so an instance constructed later can connect; listeners dropped above have
    // to subscribe again.
    s.instance = nullptr;
}

}  // namespace OrvantSDK
