#pragma once
// The game's persistent ad gate over the kit. Until it is wired to the kit's
// ad layer it offers nothing: interstitials are never shown and rewarded
// videos are never available, except that the developer switch
// Saves.ForceRewardedAds grants a rewarded request at once. Nothing creates
// one yet, so callers that find none show no ads and go on.
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneSingleton.h"

class AdvertisingAdapter : public Engine::Behaviour {
public:
    // The one persistent ad gate, or null before it exists.
    static AdvertisingAdapter* Instance() { return Engine::SceneSingleton<AdvertisingAdapter>::Current(); }

    // An interstitial closed (after the gate's cool-down started).
    Engine::Event<> InterstitialAdClosed;
    // An interstitial or a rewarded video failed to show.
    Engine::Event<std::string> InterstitialAdShowFail;

    // True when an interstitial is shown for the placement; false at once with
    // the developer switch on, and while no interstitial is available.
    bool ShowInterstitial(const std::string& placement);
    // Runs the callback once the video has rewarded: at once with the developer
    // switch on; otherwise never while no video is available.
    void ShowRewardedVideo(std::function<void()> callback, const std::string& placement);
    bool IsRewardedVideoAvailable(const std::string& placement) const;
    // ShowInterstitial on the ad gate when there is one; false without it.
    static bool TryShowInterstitial(const std::string& placement) {
        AdvertisingAdapter* ads = Instance();
        return ads && ads->ShowInterstitial(placement);
    }

    void Awake() override { Engine::SceneSingleton<AdvertisingAdapter>::Claim(this); }
    void OnDestroy() override { Engine::SceneSingleton<AdvertisingAdapter>::Release(this); }
};
