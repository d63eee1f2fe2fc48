/*
 * Drives the simulated ad SDK through MaxSdk on stepped frames and checks which callbacks arrive,
 * in what order and on which thread. The fixture turns callbacks into short strings: a simulation
 * test sets a profile, calls Listen, steps the time and compares what Take returns. Two further
 * tests run without a simulation, one on the trace and the journal, one on faulty profiles. Listen
 * has to come after a Reset, which drops the handlers.
 */
#include "engine/vendor/MaxSdkSimulation.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Application.h"
#include "engine/testing/EngineTest.h"
#include "engine/vendor/MaxSdk.h"
#include "engine/vendor/MaxSdkCallbacks.h"

using namespace Engine::Vendor;

namespace {
class MaxSdkSimulationTest : public Engine::Testing::EngineTest {
protected:
    // "<callback> <format>" per delivered callback, in order.
    void Listen() {
        auto& sdk = MaxSdkCallbacks::OnSdkInitializedEvent();
        tokens += sdk.Subscribe([this](const MaxSdkConfiguration& c) {
            heard.push_back(std::string("initialized ") + (c.IsSuccessfullyInitialized ? "ok " : "failed ") +
                            c.CountryCode);
        });
        // Covers the callbacks of the three formats except clicks, which the simulation does not
        // raise.
        for (MaxAdFormat format : {MaxAdFormat::Banner, MaxAdFormat::Interstitial, MaxAdFormat::Rewarded}) {
            auto& f = MaxSdkCallbacks::Of(format);
            std::string name = MaxAdFormatName(format);
            // Makes a handler for one callback name. Keeping the bare pointer is enough, because
            // the names passed in are string literals, which live as long as the program.
            auto info = [this, name](const char* what) {
                return [this, name, what](const std::string&, const MaxAdInfo&) {
                    // The brackets are needed: without them the first plus would add two char
                    // pointers, which does not compile.
                    heard.push_back(what + (" " + name));
                };
            };
            tokens += f.OnAdLoadedEvent.Subscribe(info("loaded"));
            tokens +=
                f.OnAdLoadFailedEvent.Subscribe([this, name](const std::string&, const MaxErrorInfo& e) {
                    heard.push_back("failed " + name + " " + std::to_string(e.Code));
                });
            tokens += f.OnAdDisplayedEvent.Subscribe(info("displayed"));
            tokens += f.OnAdDisplayFailedEvent.Subscribe(
                [this, name](const std::string&, const MaxErrorInfo& e, const MaxAdInfo&) {
                    heard.push_back("displayFailed " + name + " " + std::to_string(e.Code));
                });
            tokens += f.OnAdHiddenEvent.Subscribe(info("hidden"));
            tokens += f.OnAdReceivedRewardEvent.Subscribe(info("reward"));
            tokens += f.OnAdRevenuePaidEvent.Subscribe([this, name](const std::string&, const MaxAdInfo& i) {
                bool worker = std::this_thread::get_id() != mainThread;
                // Written without a lock even from the worker thread, since the thread that raised
                // the revenue waits for the worker to end. The number has six decimals, so 0.5
                // reads 0.500000.
                heard.push_back("revenue " + name + (worker ? " worker " : " main ") +
                                std::to_string(i.Revenue));
            });
        }
    }
    // Empties the list as it returns it, so each check sees only what came since the one before.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }
    static MaxSimulationProfile Profile(const nlohmann::json& ads) {
        std::string error;
        auto p = MaxSimulationProfile::FromJson(&ads, "test.json", &error);
        EXPECT_TRUE(p) << error;
        // A refused profile fails the test through EXPECT_TRUE; the default only lets it run on
        // without reading an empty optional.
        return p ? *p : MaxSimulationProfile();
    }

    // Taken when the fixture is built, on the thread that runs the test, so a different id means a
    // worker.
    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> heard;
    // Declared last and so destroyed first, before the list that the handlers write to.
    Engine::Subscriptions tokens;
};
using Strings = std::vector<std::string>;
}  // namespace

TEST_F(MaxSdkSimulationTest, StartsAfterItsFramesOnlyOnlineAndLoadsAfterTheLatency) {
    // The fill rate of 0 makes each online interstitial load fail, so the two listed failures can
    // be seen in turn.
    MaxSdk::Simulate(Profile({{"initFrames", 3},
                              {"countryCode", "FR"},
                              {"failures", {{{"code", 204}, {"message", "No Fill"}}, {{"code", -5001}}}},
                              {"interstitial", {{"fillRate", 0.0}, {"loadLatency", 0.5}}},
                              {"rewarded", {{"loadLatency", 2.0}, {"revenue", 0.05}}}}));
    Listen();
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    MaxSdk::InitializeSdk({"r", "i"});
    // Ten frames are more than the three asked for, yet the countdown stands still while offline.
    StepFrames(10);
    EXPECT_EQ(Take(), Strings{});  // offline: the start waits
    MaxSdk::LoadInterstitial("i");
    // Passes the 0.5 second latency and leaves time for the queue. This network failure takes
    // nothing from the list, so the first online failure below is still 204.
    StepSeconds(0.6f);
    EXPECT_EQ(Take(), (Strings{"failed INTER -1009"}));

    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // These take the countdown from 3 to 0; the last one posts the answer but does not deliver it.
    StepFrames(3);
    EXPECT_EQ(Take(), Strings{});
    StepFrame();  // the answer of the third frame arrives through the queue
    EXPECT_EQ(Take(), (Strings{"initialized ok FR"}));
    EXPECT_TRUE(MaxSdk::IsInitialized());
    EXPECT_EQ(MaxSdk::GetSdkConfiguration().CountryCode, "FR");

    // No fill: the failures in turn.
    MaxSdk::LoadInterstitial("i");
    StepSeconds(0.6f);
    MaxSdk::LoadInterstitial("i");
    StepSeconds(0.6f);
    MaxSdk::LoadInterstitial("i");
    StepSeconds(0.6f);
    // The list index runs 0, 1, then 2 % 2 = 0, so the third load gets the first failure again.
    EXPECT_EQ(Take(), (Strings{"failed INTER 204", "failed INTER -5001", "failed INTER 204"}));
    MaxSdk::LoadRewardedAd("r");
    // Just short of the 2.0 second latency; the 0.2 seconds that follow carry it past.
    StepSeconds(1.9f);
    EXPECT_FALSE(MaxSdk::IsRewardedAdReady("r"));
    StepSeconds(0.2f);
    EXPECT_EQ(Take(), (Strings{"loaded REWARDED"}));
    EXPECT_TRUE(MaxSdk::IsRewardedAdReady("r"));
    // Showing what is not loaded fails at once.
    MaxSdk::ShowInterstitial("i", "int_win");
    // One frame is enough, because the failure is posted straight from the show call without a
    // delay.
    StepFrame();
    EXPECT_EQ(Take(), (Strings{"displayFailed INTER -24"}));
}

TEST_F(MaxSdkSimulationTest, TheRewardComesBeforeOrAfterTheCloseOrNever) {
    struct Case {
        const char* reward;
        Strings heard;
    };
    for (const Case& c : {
             Case{"beforeClose", {"reward REWARDED", "hidden REWARDED"}},
             Case{"afterClose", {"hidden REWARDED", "reward REWARDED"}},
             Case{"never", {"hidden REWARDED"}},
         }) {
        SCOPED_TRACE(c.reward);
        // Without this the handlers of the case before would still listen, and each callback would
        // be heard more than once.
        MaxSdk::Reset();
        MaxSdk::Simulate(
            Profile({{"reward", c.reward},
                     {"rewarded", {{"loadLatency", 0.1}, {"showDuration", 3.0}, {"revenue", 0.5}}}}));
        Listen();
        MaxSdk::LoadRewardedAd("r");
        StepSeconds(0.2f);
        EXPECT_EQ(Take(), (Strings{"loaded REWARDED"}));
        MaxSdk::ShowRewardedAd("r", "rv_coins");
        // The mark is gone before a frame has run, so a second show in the same frame would find
        // nothing ready.
        EXPECT_FALSE(MaxSdk::IsRewardedAdReady("r"));
        StepFrame();
        EXPECT_EQ(Take(), (Strings{"displayed REWARDED", "revenue REWARDED main 0.500000"}));
        // Has to cover the 3.0 second show, the frames the queue adds and, for afterClose, the
        // default rewardDelay, which starts only at the close.
        StepSeconds(3.5f);
        EXPECT_EQ(Take(), c.heard);
    }
}

TEST_F(MaxSdkSimulationTest, ABannerRefreshesByItselfAndPaysFromAWorkerThreadWhileShown) {
    MaxSdk::Simulate(
        Profile({{"bannerRefresh", 10.0}, {"banner", {{"loadLatency", 0.5}, {"revenue", 0.25}}}}));
    Listen();
    MaxSdk::CreateBanner("b", MaxBannerPosition::BottomCenter);
    StepSeconds(0.7f);
    // Loaded but not shown yet, so no revenue comes with it.
    EXPECT_EQ(Take(), (Strings{"loaded BANNER"}));
    MaxSdk::ShowBanner("b");
    // No frame is stepped before this check: the worker thread has raised the revenue by the time
    // ShowBanner returns.
    EXPECT_EQ(Take(), (Strings{"revenue BANNER worker 0.250000"}));
    StepSeconds(10.0f);
    // The refresh is due about 10 seconds after the load at 0.5, within the 10.7 stepped so far.
    // The revenue comes first because it does not wait in the queue.
    EXPECT_EQ(Take(), (Strings{"revenue BANNER worker 0.250000", "loaded BANNER"}));
    MaxSdk::HideBanner("b");
    StepSeconds(10.0f);
    // A hidden banner goes on refreshing, but is not paid for.
    EXPECT_EQ(Take(), (Strings{"loaded BANNER"}));
}

TEST_F(MaxSdkSimulationTest, TheTraceShowsNoKeyAndNoAdUnitId) {
    // Simulate is not called here, so the calls are only recorded and no answers follow.
    MaxSdk::SetSdkKey("secret-key");
    MaxSdk::InitializeSdk({"secret-unit"});
    MaxSdk::LoadInterstitial("secret-unit");
    MaxSdk::ShowInterstitial("secret-unit", "int_win");
    auto lines = Driver().TraceOf("ad");
    // One line per call above. The indexes below depend on it, so a wrong count stops the test
    // here.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["key"], "set");
    EXPECT_EQ(lines[1]["adUnits"], 1);
    EXPECT_EQ(lines[3]["format"], "INTER");
    EXPECT_EQ(lines[3]["placement"], "int_win");
    // The key and the unit id share one word, so a single search covers both.
    for (auto& line : lines) EXPECT_EQ(line.dump().find("secret"), std::string::npos) << line.dump();
    // The journal keeps the calls whole for tests.
    EXPECT_EQ(MaxSdk::Calls("LoadInterstitial"),
              (std::vector<MaxSdk::Call>{{"LoadInterstitial", {"secret-unit"}}}));
}

TEST_F(MaxSdkSimulationTest, AFaultyProfileIsRefusedNamingItsField) {
    struct Case {
        nlohmann::json ads;
        const char* field;
    };
    // Each case breaks one rule, such as a rate above 1, a negative latency, a fraction for a
    // whole number or an empty list. The large code is 2^64 - 5: cast to a signed 64-bit number it
    // would become -5 and pass the range check, so it has to be refused before that.
    for (const Case& c : {
             Case{nlohmann::json::array(), "'ads'"},
             Case{{{"interstitial", {{"fillRate", 1.5}}}}, "'ads.interstitial.fillRate'"},
             Case{{{"rewarded", {{"loadLatency", -1}}}}, "'ads.rewarded.loadLatency'"},
             Case{{{"banner", {{"revenue", "a lot"}}}}, "'ads.banner.revenue'"},
             Case{{{"initFrames", 2.5}}, "'ads.initFrames'"},
             Case{{{"reward", "sometimes"}}, "'ads.reward'"},
             Case{{{"failures", nlohmann::json::array()}}, "'ads.failures'"},
             Case{{{"failures", {{{"code", "x"}}}}}, "'ads.failures[0].code'"},
             Case{{{"failures", {{{"code", 18446744073709551611u}}}}}, "'ads.failures[0].code'"},
             Case{{{"bannerRefresh", 0}}, "'ads.bannerRefresh'"},
         }) {
        std::string error;
        EXPECT_FALSE(MaxSimulationProfile::FromJson(&c.ads, "phone.json", &error)) << c.ads.dump();
        EXPECT_NE(error.find("phone.json"), std::string::npos) << error;
        // The field is searched with its quotes, so 'ads' does not match just because a longer
        // path such as 'ads.reward' begins with it.
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
}
