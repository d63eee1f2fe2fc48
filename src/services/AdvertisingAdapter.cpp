/*
 * Decides when the game's ads may show and turns the kit's ad events into the game's own events. A
 * request passes the rules first and then goes to the kit; the outcome comes back through the
 * facade subscriptions made in StartRoutine and, for interstitials, also through the show's own
 * answer. Two flags join those two paths so that one failure is reported once. The cool-down, the
 * pending reward callback and the banner mark are static, so they outlive a single instance until
 * ResetStatics.
 */
#include "services/AdvertisingAdapter.h"

#include <utility>

#include "core/flow/GameSettingsManager.h"
#include "core/saves/Saves.h"
#include "core/settings/GameSettings.h"
#include "engine/core/Clock.h"
#include "engine/scene/Wait.h"
#include "kit/ads/OrvantAdvertising.h"
#include "services/KitStartup.h"

using Modules::Saves::Saves;
using OrvantSDK::AdActionResultType;
using OrvantSDK::AdType;
using OrvantSDK::OrvantAdvertising;

namespace {

bool KitReady() {
    return KitStartup::IsInitialized();
}

bool BannerAvailable() {
    return OrvantAdvertising::IsAdAvailable(AdType::Banner, AdvertisingAdapter::BANNER_PLACEMENT);
}

}  // namespace

Engine::Event<>& AdvertisingAdapter::BannerDisplayed() {
    static Engine::Event<> event;
    return event;
}

// Minus infinity as the next allowed time lets the first interstitial pass the cool-down check at
// any clock value.
void AdvertisingAdapter::ResetStatics() {
    Engine::SceneSingleton<AdvertisingAdapter>::Reset();
    s_actionCallback = nullptr;
    s_bannerDisplaying = false;
    s_timeNextInterstitialAllowed = -std::numeric_limits<double>::infinity();
    BannerDisplayed().Clear();
}

void AdvertisingAdapter::Awake() {
    if (!Engine::SceneSingleton<AdvertisingAdapter>::Claim(this)) {
        // Start checks this flag, so a copy never subscribes to the facade or asks for a banner.
        _isCopy = true;
        Engine::Object::Destroy(&GetGameObject());
        return;
    }
    if (!GetTransform().Parent()) Engine::Object::DontDestroyOnLoad(&GetGameObject());
}

void AdvertisingAdapter::Start() {
    if (!_isCopy) StartCoroutine(StartRoutine());
}

void AdvertisingAdapter::OnDestroy() {
    // The handlers capture a bare this, so they must be dropped before the object goes.
    _facade.Clear();
    Engine::SceneSingleton<AdvertisingAdapter>::Release(this);
}

Engine::Routine AdvertisingAdapter::StartRoutine() {
    co_await Engine::WaitUntil(KitReady);
    // Subscribed before the banner is requested, so that OnOpened hears its opening.
    _facade += OrvantAdvertising::OnAdClosed().Subscribe([this](AdType type) { OnClosed(type); });
    _facade += OrvantAdvertising::OnRewardedVideoAdRewarded().Subscribe([this] { OnRewarded(); });
    _facade += OrvantAdvertising::OnAdShowFailed().Subscribe([this](AdType type) { OnShowFailed(type); });
    _facade += OrvantAdvertising::OnAdOpened().Subscribe([this](AdType type) { OnOpened(type); });
    while (!BannerAvailable()) co_await Engine::WaitForSeconds(BANNER_RETRY_SECONDS);
    OrvantAdvertising::DisplayBanner(BANNER_PLACEMENT);
}

bool AdvertisingAdapter::ShowInterstitial(const std::string& placement) {
    if (Saves::ForceRewardedAds().Value() == 1) return false;
    auto* manager = JolvoManager::GameSettingsManager::Instance();
    const GameSettings* settings = manager ? manager->GameSettings() : nullptr;
    if (!settings) return false;  // no game settings (the arena scene): no interstitials
    if (Saves::LevelComplete().Value() < settings->AdsWatchLevel()) return false;
    // The comparison is strict: after a close at 100 s with a 30 s timer, a request at exactly 130
    // s is still refused.
    if (!(Engine::Clock::Monotonic() > s_timeNextInterstitialAllowed)) return false;
    if (!OrvantAdvertising::IsAdAvailable(AdType::Interstitial, placement)) return false;
    // Both flags are set before the call because the kit can answer inside it, as it does when the
    // connection is gone.
    _interstitialPending = true;
    _failureAnswered = false;
    // The answer may also arrive later, so the callback checks a Ref instead of trusting a bare
    // pointer.
    Engine::Ref<AdvertisingAdapter> self(this);
    OrvantAdvertising::ShowInterstitialVideo(placement, [self](AdActionResultType result) {
        if (self) self->OnInterstitialAnswer(result);
    });
    return true;
}

void AdvertisingAdapter::OnInterstitialAnswer(AdActionResultType result) {
    switch (result) {
        case AdActionResultType::NotAvailable:
        case AdActionResultType::NoInternet:
        case AdActionResultType::Error:
            // Nothing pending means that the close or the facade's failure event has already
            // settled this show.
            if (!_interstitialPending) return;
            _failureAnswered = true;
            FailInterstitial();
            break;
        default:
            break;
    }
}

void AdvertisingAdapter::FailInterstitial() {
    // Cleared before the event, so a listener that requests another interstitial does not have its
    // new pending mark wiped.
    _interstitialPending = false;
    InterstitialAdShowFail.Invoke(std::string());
}

void AdvertisingAdapter::ShowRewardedVideo(std::function<void()> callback, const std::string& placement) {
    if (Saves::ForceRewardedAds().Value() == 1) {
        if (callback) callback();
        return;
    }
    _successRewardedVideo = false;
    // A newer request replaces the earlier callback, which is then dropped without running.
    s_actionCallback = std::move(callback);
    OrvantAdvertising::ShowRewardVideo(placement);
}

bool AdvertisingAdapter::IsRewardedVideoAvailable(const std::string& placement) const {
    return OrvantAdvertising::IsAdAvailable(AdType::RewardedVideo, placement);
}

void AdvertisingAdapter::ResetCallback() {
    s_actionCallback = nullptr;
    _successRewardedVideo = false;
}

void AdvertisingAdapter::StartInterstitialTimer() {
    s_timeNextInterstitialAllowed = Engine::Clock::Monotonic() + double(_interTimer);
}

void AdvertisingAdapter::OnRewarded() {
    _successRewardedVideo = true;
    RewardedVideoAdReward.Invoke();
}

void AdvertisingAdapter::OnClosed(AdType type) {
    if (type == AdType::RewardedVideo) {
        // Taken before anything runs, so a video asked for by a listener keeps its own callback.
        const bool paid = std::exchange(_successRewardedVideo, false);
        auto callback = std::exchange(s_actionCallback, nullptr);
        if (paid) {
            if (_rewardedResetsInterstitial) StartInterstitialTimer();
            if (callback) callback();
        }
        OnRewardedAdClosed.Invoke();
    } else if (type == AdType::Interstitial) {
        _interstitialPending = false;
        // The cool-down restarts before listeners run, so with a positive timer a request made
        // from one of them is refused.
        StartInterstitialTimer();
        InterstitialAdClosed.Invoke();
    }
}

void AdvertisingAdapter::OnShowFailed(AdType type) {
    if (type != AdType::Interstitial) return;
    // The show's own answer came first and has reported this failure.
    if (std::exchange(_failureAnswered, false)) return;
    FailInterstitial();
}

void AdvertisingAdapter::OnOpened(AdType type) {
    if (type != AdType::Banner) return;
    s_bannerDisplaying = true;
    BannerDisplayed().Invoke();
}
