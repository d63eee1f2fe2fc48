#pragma once
// Test support: the kit started with its scripted AppLovin mediation, the
// game's settings (adsWatchLevel 3) and the ad gate with its interstitial
// counter; records the gate's events and plays whole ads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/flow/GameSettingsManager.h"
#include "core/saves/Saves.h"
#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TempDirectory.h"
#include "kit/ads/AppLovinTestKit.h"
#include "services/AdvertisingAdapter.h"
#include "services/InterstitialCounter.h"

namespace Jolvo::Testing {

using Modules::Saves::Saves;
using OrvantSDK::IAdActionParams;
using OrvantSDK::Orvant;
using OrvantSDK::Testing::BANNER_ID;
using OrvantSDK::Testing::INTERSTITIAL_ID;
using OrvantSDK::Testing::REWARDED_ID;

// Runs a hook on each "needed" query of the kit (the ad gate's availability
// question is the first of a show).
class HookedAdsAnalytics : public OrvantSDK::Testing::RecordingAdsAnalytics {
public:
    std::function<void()> onNeeded;
    void SendAdNeeded(const IAdActionParams& p) override {
        RecordingAdsAnalytics::SendAdNeeded(p);
        if (onNeeded) onNeeded();
    }
};

class AdGateTest : public OrvantSDK::Testing::AppLovinKitTest {
public:
    static constexpr int INTER_TIMER = 30;

    void SetUp() override {
        AppLovinKitTest::SetUp();
        Engine::Application::SetPersistentDataPath(_data.Path());
        Engine::Application::SetContentPath(_content.Path());
        auto file = std::filesystem::path(_content.Path()) / "assets" / "Settings" / "GameSettings.json";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "{}";
        Saves::ResetCache();
        AdvertisingAdapter::ResetStatics();
        hooked = std::make_shared<HookedAdsAnalytics>();
        analytics = hooked;
    }
    void TearDown() override {
        AdvertisingAdapter::ResetStatics();
        Saves::ResetCache();
        AppLovinKitTest::TearDown();
        Engine::PlayerPrefs::Abandon();
    }

    // The kit started with its mediation, the game's settings at adsWatchLevel 3 and the gate.
    AdvertisingAdapter& Start(bool rewardedResets = true, bool withSettings = true) {
        StartKit();
        SdkStarts();
        EXPECT_TRUE(Orvant::IsInitialized());
        if (withSettings) {
            auto& settings = Engine::GameObject::Create("GameSettingsManager")
                                 ->AddComponent<JolvoManager::GameSettingsManager>();
            settings._gameSettings.SetReference(Engine::AssetReference("Settings/GameSettings"));
            settings.GameSettings()->SetAdsWatchLevel(3);
        }
        auto* go = Engine::GameObject::Create("AdvertisingAdapter");
        auto& gate = go->AddComponent<AdvertisingAdapter>();
        gate._interTimer = INTER_TIMER;
        gate._rewardedResetsInterstitial = rewardedResets;
        go->AddComponent<InterstitialCounter>();
        StepFrame();
        tokens += gate.InterstitialAdClosed.Subscribe([this] { events.push_back("closed"); });
        tokens += gate.InterstitialAdShowFail.Subscribe(
            [this](const std::string& text) { events.push_back("failed" + text); });
        tokens += gate.OnRewardedAdClosed.Subscribe([this] { events.push_back("rewardedClosed"); });
        tokens += gate.RewardedVideoAdReward.Subscribe([this] { events.push_back("reward"); });
        return gate;
    }
    void LoadInterstitial() {
        Answer([] { Script::Loaded(Format::Interstitial, INTERSTITIAL_ID); });
    }
    void LoadRewarded() {
        Answer([] { Script::Loaded(Format::Rewarded, REWARDED_ID); });
    }
    // An interstitial shown to its end.
    void WatchInterstitial(AdvertisingAdapter& gate) {
        LoadInterstitial();
        ASSERT_TRUE(gate.ShowInterstitial("int_win"));
        Answer([] { Script::Displayed(Format::Interstitial, INTERSTITIAL_ID); });
        Answer([] { Script::Hidden(Format::Interstitial, INTERSTITIAL_ID); });
    }
    // A rewarded video watched to its end (paid) or closed early.
    void WatchRewarded(bool paid) {
        Answer([] { Script::Displayed(Format::Rewarded, REWARDED_ID); });
        if (paid) Answer([] { Script::ReceivedReward(REWARDED_ID); });
        Answer([] { Script::Hidden(Format::Rewarded, REWARDED_ID); });
        StepSeconds(0.6f);  // the kit waits up to 0.5 s for a reward after the close
    }
    std::vector<std::string> Take() { return std::exchange(events, {}); }
    void Wait(float seconds) { StepSeconds(seconds); }
    // The phone's time changed by the player; the monotonic clock does not move.
    void ShiftWallClock(double seconds) {
        Driver().Clock().SetUtc(Engine::Clock::UtcNow().AddSeconds(seconds));
    }

    Engine::Testing::TempDirectory _data;
    Engine::Testing::TempDirectory _content;
    std::shared_ptr<HookedAdsAnalytics> hooked;
    std::vector<std::string> events;
    Engine::Subscriptions tokens;
};
}  // namespace Jolvo::Testing
