/*
 * Builds a small advertising setup in the service locator and records what comes out of it. SetUp
 * binds the recorder, controllers, manager and mediation 1; a test may add further mediations,
 * then calls StartManager and plays SDK callbacks on the modules. Results are read from the
 * recorder's call list and from the answers collected by Record(). The accessors resolve from the
 * same locator the manager comes from, so test and manager work on the same singletons.
 */
#pragma once
// Test support: a kit with its object, the three controllers, the ad manager,
// a recording ad analytics service and scripted mediations (AdsTestMediation.h).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "kit/ads/AdsTestMediation.h"
#include "kit/ads/AdvertisingManager.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK::Testing {

// Writes "<operation> <AdType> <result>" per ad event, "<operation> <mediation>" per start-up event.
class RecordingAdsAnalytics : public IAnalyticsAdsService {
public:
    // Entries here and in `times` share an index: times[i] is when calls[i] arrived.
    std::vector<std::string> calls;
    std::vector<float> times;  // unscaled time of each call
    // Grows on impressions only, so its indexes do not match those of `calls`.
    std::vector<double> revenues;

    void SendAdRequested(const IAdActionParams& p) override { Add("Requested", p); }
    void SendAdLoaded(const IAdActionParams& p) override { Add("Loaded", p); }
    void SendAdLoadFailed(const IAdActionParams& p) override { Add("LoadFailed", p); }
    void SendAdTryShow(const IAdActionParams& p) override { Add("TryShow", p); }
    void SendAdShow(const IAdActionParams& p) override { Add("Show", p); }
    void SendAdShowFailed(const IAdActionParams& p) override { Add("ShowFailed", p); }
    void SendAdNeeded(const IAdActionParams& p) override { Add("Needed", p); }
    void SendAdFullyWatched(const IAdActionParams& p) override { Add("FullyWatched", p); }
    void SendAdClosed(const IAdActionParams& p) override { Add("Closed", p); }
    void SendAdClicked(const IAdActionParams& p) override { Add("Clicked", p); }
    // The call text has no room for the amount, so the revenue is kept separately, as the record
    // cleaned it.
    void SendAdImpressionReceived(const IAdActionParams& p) override {
        Add("Impression", p);
        revenues.push_back(p.Revenue());
    }
    void SendMediationInit(const std::string& m, const std::string& v) override {
        // Both arguments go into the text: "Scripted1" and "1.1" give "MediationInit Scripted1
        // 1.1".
        Add("MediationInit " + m + " " + v);
    }
    void SendMediationInitSuccess(const std::string& m) override { Add("MediationInitSuccess " + m); }
    void SendMediationInitFail(const std::string& m) override { Add("MediationInitFail " + m); }
    void AddAnalyticsAdMediations(std::shared_ptr<IAnalyticsAdMediations>) override {}
    void AddAnalyticsAds(std::shared_ptr<IAnalyticsAds>, AdType) override {}
    int GetFullViewsCount(AdType) override { return 0; }

    // Matches the whole text, so "Show" alone finds nothing while "Show Interstitial Success"
    // does.
    int Count(const std::string& call) const {
        int n = 0;
        for (auto& c : calls) n += c == call ? 1 : 0;
        return n;
    }

private:
    // A failed banner load, for example, becomes "LoadFailed Banner Error".
    void Add(const std::string& op, const IAdActionParams& p) {
        Add(op + " " + ToString(p.AdType()) + " " + ToString(p.ActionResultType()));
    }
    // Every recorded call passes through here, which keeps `calls` and `times` the same length.
    void Add(std::string call) {
        calls.push_back(std::move(call));
        times.push_back(Engine::Time::UnscaledTime());
    }
};

// Each test gets a fresh fixture object, so the recorder and the answers start empty.
class AdsTest : public Engine::Testing::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        // Also done in TearDown, so static state is reset on both sides of a test.
        Orvant::ResetStatics();
        auto settings = std::make_shared<Settings>();
        settings->LoggingSettings().SetReleaseBuildLogLevel(LogLevel::Info);
        auto& core = settings->CoreSettings();
        // These features are switched off in the settings; the ad services a test uses are bound
        // by hand below.
        core.SetIsPrivacyPolicyEnabled(false);
        core.SetIsAnalyticsEnabled(false);
        core.SetIsAdvertisingEnabled(false);
        // The settings are complete and installed before the Orvant component is created.
        Settings::SetInstance(settings);
        Engine::GameObject::Create("Orvant")->AddComponent<Orvant>();
        auto& locator = Orvant::ServiceLocator();
        // Bound as an instance so that the `analytics` member is the very object the locator hands
        // out.
        locator.Bind<IAnalyticsAdsService>().FromInstance(analytics);
        locator.Bind<InterstitialController>().AsSingleton<InterstitialController>();
        locator.Bind<RewardedVideoController>().AsSingleton<RewardedVideoController>();
        locator.Bind<BannerController>().AsSingleton<BannerController>();
        locator.Bind<IAdvertisingManager>().AsSingleton<AdvertisingManager>();
        AddMediation<1>();
    }
    void TearDown() override {
        // The fixture's own reference to the manager is released before the statics are reset.
        manager.reset();
        Orvant::ResetStatics();
        EngineTest::TearDown();
    }

    template <int N>
    void AddMediation() {
        // Binding comes before resolving, since the service and modules are fetched from the
        // locator right after. The modules are appended in the order interstitial, rewarded video,
        // banner. AddMediation<2>() sets up a second mediation with its own types, as each N makes
        // distinct classes.
        auto& locator = Orvant::ServiceLocator();
        locator.Bind<ScriptedAdService<N>>().template AsSingleton<ScriptedAdService<N>>();
        locator.Bind<ScriptedInterstitialModule<N>>().template AsSingleton<ScriptedInterstitialModule<N>>();
        locator.Bind<ScriptedRewardedVideoModule<N>>().template AsSingleton<ScriptedRewardedVideoModule<N>>();
        locator.Bind<ScriptedBannerModule<N>>().template AsSingleton<ScriptedBannerModule<N>>();
        auto& modules = Service<N>().SupportedAdsModules();
        modules.push_back(locator.Resolve<ScriptedInterstitialModule<N>>());
        modules.push_back(locator.Resolve<ScriptedRewardedVideoModule<N>>());
        modules.push_back(locator.Resolve<ScriptedBannerModule<N>>());
    }
    template <int N = 1>
    ScriptedAdService<N>& Service() {
        // The result is dereferenced unchecked, so AddMediation<N>() must have run for this N; the
        // same holds for the module accessors below.
        return *Orvant::ServiceLocator().Resolve<ScriptedAdService<N>>();
    }
    template <int N = 1>
    ScriptedInterstitialModule<N>& Interstitial() {
        return *Orvant::ServiceLocator().Resolve<ScriptedInterstitialModule<N>>();
    }
    template <int N = 1>
    ScriptedRewardedVideoModule<N>& Rewarded() {
        return *Orvant::ServiceLocator().Resolve<ScriptedRewardedVideoModule<N>>();
    }
    template <int N = 1>
    ScriptedBannerModule<N>& Banner() {
        return *Orvant::ServiceLocator().Resolve<ScriptedBannerModule<N>>();
    }
    // Starts the manager; the first mediation answers its start-up with `status`.
    void StartManager(InitializationStatus status = InitializationStatus::Success) {
        // The downcast is valid because SetUp binds the interface to AdvertisingManager.
        manager = std::static_pointer_cast<AdvertisingManager>(
            Orvant::ServiceLocator().Resolve<IAdvertisingManager>());
        manager->Initialize();
        // Only mediation 1 is answered here; a test with others calls Service<N>().Answer itself.
        Service<1>().Answer(status);
    }
    AdActionCallback Record() {
        // Captures the fixture, so the callback must not be called after the test ends. Each call
        // appends, so a double answer shows up as two entries.
        return [this](AdActionResultType result) { answers.push_back(result); };
    }

    // As a member it exists before SetUp runs, so log lines from the setup are captured too.
    Engine::Testing::LogCapture log;
    std::shared_ptr<RecordingAdsAnalytics> analytics = std::make_shared<RecordingAdsAnalytics>();
    // Null until StartManager is called.
    std::shared_ptr<AdvertisingManager> manager;
    std::vector<AdActionResultType> answers;
};

}  // namespace OrvantSDK::Testing
