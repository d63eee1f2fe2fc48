// A scripted interstitial round through the ad layer: the game's show request
// through the facade, the manager, the controller and the AppLovin module to
// the mediation SDK stand-in, then the SDK's displayed, hidden and reloaded
// answers back (delivered from the main-thread queue), the caller's callback
// and the facade's events. Target: at most 20 µs per round.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Trace.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"
#include "engine/vendor/MaxSdk.h"
#include "engine/vendor/MaxSdkScript.h"
#include "kit/ads/AdvertisingModuleConfiguration.h"
#include "kit/ads/AppLovinAdvertisingConfiguration.h"
#include "kit/ads/FacebookAdsAdapterConfiguration.h"
#include "kit/ads/OrvantAdvertising.h"
#include "kit/core/Orvant.h"

using namespace OrvantSDK;
using Engine::Vendor::MaxAdFormat;
using Engine::Vendor::MaxSdkScript;

namespace {

void BM_InterstitialRound(benchmark::State& state) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::Testing::FrameDriver driver;
    Orvant::ResetStatics();
    auto settings = std::make_shared<Settings>();
    settings->CoreSettings().SetIsPrivacyPolicyEnabled(false);
    settings->CoreSettings().SetIsAnalyticsEnabled(false);
    settings->CoreSettings().SetUseInAppWebPresenter(false);
    settings->AdvertisingSettings().SetIsAppLovinEnabled(true);
    Settings::SetInstance(settings);
    AdvertisingModuleConfiguration::Configure();
    AppLovinAdvertisingConfiguration::Configure();
    FacebookAdsAdapterConfiguration::Configure();
    Engine::GameObject::Create("Orvant")->AddComponent<Orvant>();
    driver.StepFrames(3);
    MaxSdkScript::SdkInitialized(true, "DE");
    driver.StepFrames(2);
    MaxSdkScript::Loaded(MaxAdFormat::Interstitial, "");
    driver.StepFrame();

    // Nothing listens to the trace, as in a run without --trace.
    Engine::Trace::Reset();
    int closed = 0, answered = 0;
    auto token = OrvantAdvertising::OnAdClosed().Subscribe([&](AdType) { ++closed; });
    auto callback = [&](AdActionResultType) { ++answered; };
    for (auto _ : state) {
        OrvantAdvertising::ShowInterstitialVideo("int_win", callback);
        MaxSdkScript::Displayed(MaxAdFormat::Interstitial, "");
        Engine::MainThreadQueue::Drain();
        MaxSdkScript::Hidden(MaxAdFormat::Interstitial, "");
        Engine::MainThreadQueue::Drain();
        MaxSdkScript::Loaded(MaxAdFormat::Interstitial, "");
        Engine::MainThreadQueue::Drain();
        Engine::Vendor::MaxSdk::ClearJournal();
    }
    if (closed != int(state.iterations()) || answered != closed) state.SkipWithError("a round did not close");
    Orvant::ResetStatics();
}
BENCHMARK(BM_InterstitialRound);

}  // namespace

BENCHMARK_MAIN();
