#pragma once
// The game's one persistent ad gate over the kit's advertising facade. The
// first instance survives scene loads and is Instance(); a later one destroys
// its own object.
//
// Interstitials show only when every rule lets them, in this order: the
// developer switch Saves.ForceRewardedAds is off; Saves.LevelComplete has
// reached GameSettings.adsWatchLevel (no GameSettingsManager, as in the arena
// scene: no interstitials); the cool-down since the last interstitial (or paid
// rewarded video, with _rewardedResetsInterstitial) has passed on the
// monotonic clock, so changing the phone's time neither blocks nor unblocks
// ads; and the kit has one ready. Once one is handed over, exactly one of
// InterstitialAdClosed or InterstitialAdShowFail follows (also when the kit
// answers the show with NotAvailable, NoInternet or Error).
//
// Rewarded videos keep one pending callback: it runs after the video paid and
// closed, before OnRewardedAdClosed; with the developer switch on it runs at
// once and no video is asked for.
//
// On its first frame the gate waits for the kit, subscribes to the facade and
// asks for the main-screen banner once it is available (checked every second).
#include <functional>
#include <limits>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneSingleton.h"
#include "kit/ads/AdActionResultType.h"
#include "kit/ads/AdType.h"

class AdvertisingAdapter : public Engine::Behaviour {
public:
    static constexpr const char* BANNER_PLACEMENT = "main_screen";
    static constexpr float BANNER_RETRY_SECONDS = 1.0f;

    // Scene settings.
    bool _rewardedResetsInterstitial = false;  // a paid rewarded video restarts the cool-down
    int _interTimer = 0;                       // the cool-down, in seconds

    // The one persistent ad gate, or null before it exists.
    static AdvertisingAdapter* Instance() { return Engine::SceneSingleton<AdvertisingAdapter>::Current(); }

    // An interstitial closed (after the cool-down restarted).
    Engine::Event<> InterstitialAdClosed;
    // An interstitial handed to the kit failed to open; the text is always empty.
    Engine::Event<std::string> InterstitialAdShowFail;
    // A rewarded video closed, paid or not (after the pending callback ran).
    Engine::Event<> OnRewardedAdClosed;
    // The current rewarded video paid.
    Engine::Event<> RewardedVideoAdReward;

    // A real banner has opened in this process (never reset but by ResetStatics).
    static bool BannerDisplaying() { return s_bannerDisplaying; }
    // Raised each time a real banner opens.
    static Engine::Event<>& BannerDisplayed();
    // No interstitial until the monotonic clock is past this (seconds); process lifetime only.
    static double TimeNextInterstitialAllowed() { return s_timeNextInterstitialAllowed; }

    // True only when an interstitial was handed to the kit.
    bool ShowInterstitial(const std::string& placement);
    // Keeps the callback as the pending one and asks the kit for a video.
    void ShowRewardedVideo(std::function<void()> callback, const std::string& placement);
    bool IsRewardedVideoAvailable(const std::string& placement) const;
    // Forgets the pending callback and the paid mark.
    void ResetCallback();
    // Restarts the cool-down from now.
    void StartInterstitialTimer();

    // ShowInterstitial on the ad gate when there is one; false without it.
    static bool TryShowInterstitial(const std::string& placement) {
        AdvertisingAdapter* ads = Instance();
        return ads && ads->ShowInterstitial(placement);
    }
    // IsRewardedVideoAvailable on the ad gate; false without it.
    static bool TryIsRewardedVideoAvailable(const std::string& placement) {
        AdvertisingAdapter* ads = Instance();
        return ads && ads->IsRewardedVideoAvailable(placement);
    }

    // The process-lifetime values, for a fresh start (tests, the host's new run).
    static void ResetStatics();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine StartRoutine();
    void OnRewarded();
    void OnClosed(OrvantSDK::AdType type);
    void OnShowFailed(OrvantSDK::AdType type);
    void OnOpened(OrvantSDK::AdType type);
    void OnInterstitialAnswer(OrvantSDK::AdActionResultType result);
    void FailInterstitial();

    bool _isCopy = false;
    bool _successRewardedVideo = false;
    // An interstitial was handed over and neither its close nor its failure has come.
    bool _interstitialPending = false;
    // The show's answer already reported the failure that the facade's event repeats.
    bool _failureAnswered = false;
    Engine::Subscriptions _facade;

    static inline std::function<void()> s_actionCallback;
    static inline bool s_bannerDisplaying = false;
    static inline double s_timeNextInterstitialAllowed = -std::numeric_limits<double>::infinity();
};
