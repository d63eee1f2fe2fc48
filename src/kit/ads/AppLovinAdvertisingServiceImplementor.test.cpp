/*
 * Runs the whole kit against a simulated MAX SDK and checks both ends: the calls that reach the
 * SDK, and the answers and analytics that come back through the OrvantAdvertising facade. The
 * usual path is StartKit, SdkStarts and then Answer with a scripted SDK event, while delays are
 * measured by stepping time by hand. Settings, bindings and a replaced analytics object have to be
 * in place before StartKit, because the start reads them. The journal keeps SDK calls with their
 * arguments, so order and content can be compared together.
 */
#include "kit/ads/AppLovinAdvertisingServiceImplementor.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Application.h"
#include "engine/device/DeviceProfile.h"
#include "engine/vendor/AudienceNetwork.h"
#include "engine/vendor/MaxSdkCallbacks.h"
#include "kit/ads/AppLovinBannerModuleImplementor.h"
#include "kit/ads/AppLovinInterstitialModuleImplementor.h"
#include "kit/ads/AppLovinRewardedVideoModuleImplementor.h"
#include "kit/ads/AppLovinTestKit.h"

using namespace OrvantSDK;
using namespace OrvantSDK::Testing;
using Engine::Vendor::MaxErrorInfo;
using Call = Engine::Vendor::MaxSdk::Call;

namespace {
class AppLovinServiceTest : public AppLovinKitTest {};

const MaxErrorInfo NO_FILL{MaxErrorInfo::NoFill, "No Fill"};
}  // namespace

// Four starts in one test, each on a fresh fixture. The journal is compared as a whole, so an
// added, missing or moved SDK call fails here; the flags and the key have to stand before
// InitializeSdk.
TEST_F(AppLovinServiceTest, StartsTheSdkWithTheConsentFlagsTheKeyAndTheEnabledAdUnits) {
    struct Case {
        const char* name;
        int consent;  // -1: no consent platform, 0: consent not mutable, 1: mutable
        AdType supported;
        LogLevel level;
        // Only mutable consent gives "false"; a missing platform and a consent that is not mutable
        // both count as consenting.
        const char* hasUserConsent;
        // In the order in which the service collects the ids: rewarded, interstitial, banner. The
        // size also gives the number of modules expected.
        std::vector<std::string> adUnits;
        // Follows the level: Info gives "true", Warning gives "false".
        const char* verbose;
    };
    const AdType all = AdType::RewardedVideo | AdType::Interstitial | AdType::Banner;
    for (const Case& c : {
             Case{"no consent platform",
                  -1,
                  all,
                  LogLevel::Info,
                  "true",
                  {REWARDED_ID, INTERSTITIAL_ID, BANNER_ID},
                  "true"},
             Case{"consent mutable",
                  1,
                  all,
                  LogLevel::Warning,
                  "false",
                  {REWARDED_ID, INTERSTITIAL_ID, BANNER_ID},
                  "false"},
             Case{"consent outside the region",
                  0,
                  all,
                  LogLevel::Warning,
                  "true",
                  {REWARDED_ID, INTERSTITIAL_ID, BANNER_ID},
                  "false"},
             Case{"no banner",
                  -1,
                  AdType::RewardedVideo | AdType::Interstitial,
                  LogLevel::Info,
                  "true",
                  {REWARDED_ID, INTERSTITIAL_ID},
                  "true"},
         }) {
        SCOPED_TRACE(c.name);
        // gtest renews the fixture only between tests, so it is done by hand here; otherwise the
        // journal and bindings of the row before would leak into this one.
        TearDown();
        SetUp();
        settings->AdvertisingSettings().SetSupportedAdModules(c.supported);
        settings->LoggingSettings().SetReleaseBuildLogLevel(c.level);
        // With -1 nothing is bound, and the locator finds no consent manager. The binding has to
        // come before StartKit, when the service looks for it.
        if (c.consent >= 0)
            Orvant::ServiceLocator().Bind<IConsentManager>().FromInstance(
                std::make_shared<TestConsentManager>(c.consent == 1));
        StartKit();

        EXPECT_EQ(Sdk::Journal(), (std::vector<Call>{{"SetHasUserConsent", {c.hasUserConsent}},
                                                     {"SetIsAgeRestrictedUser", {"false"}},
                                                     {"SetDoNotSell", {"false"}},
                                                     {"SetSdkKey", {SDK_KEY}},
                                                     {"SetVerboseLogging", {c.verbose}},
                                                     {"SetCreativeDebuggerEnabled", {"false"}},
                                                     {"InitializeSdk", c.adUnits}}));
        // The audience network is prepared first: limited data use, then its start.
        EXPECT_EQ(Engine::Vendor::AudienceNetwork::Journal(),
                  (std::vector<Call>{{"SetDataProcessingOptions", {"LDU", "0", "0"}}, {"Initialize", {}}}));
        // The modules of the enabled types, in installer order; none starts before the SDK answers.
        auto& modules = Service()->SupportedAdsModules();
        // An ASSERT because the next lines index the list. Rewarded and interstitial are enabled
        // in each row, so positions 0 and 1 exist once the size is right.
        ASSERT_EQ(modules.size(), c.adUnits.size());
        EXPECT_NE(std::dynamic_pointer_cast<AppLovinRewardedVideoModuleImplementor>(modules[0]), nullptr);
        EXPECT_NE(std::dynamic_pointer_cast<AppLovinInterstitialModuleImplementor>(modules[1]), nullptr);
        EXPECT_EQ(Calls("LoadInterstitial"), 0);
        // The kit is held up by the mediation: the advertising installer waits for the manager,
        // and the SDK has not answered yet.
        EXPECT_FALSE(Orvant::IsInitialized());

        SdkStarts();
        // The installer's routine looks at the manager once per frame, so the kit needs a frame to
        // notice the answer.
        StepFrame();
        EXPECT_TRUE(Orvant::IsInitialized());
        EXPECT_EQ(Sdk::Calls("LoadRewardedAd"), (std::vector<Call>{{"LoadRewardedAd", {REWARDED_ID}}}));
        EXPECT_EQ(Sdk::Calls("LoadInterstitial"),
                  (std::vector<Call>{{"LoadInterstitial", {INTERSTITIAL_ID}}}));
        // Banners are asked for, never loaded ahead; without a banner module a banner request is refused.
        EXPECT_EQ(Calls("CreateBanner"), 0);
        OrvantAdvertising::DisplayBanner("main_screen", Record());
        if (modules.size() == 3) {
            EXPECT_EQ(Calls("CreateBanner"), 1);
        } else {
            EXPECT_EQ(answers, (std::vector<AdActionResultType>{AdActionResultType::NotAvailable}));
        }
        answers.clear();
    }
}

// A failure ends the kit's wait just as a success does. The kit counts as initialised while the
// service does not, and its modules never ask for an ad.
TEST_F(AppLovinServiceTest, AFailedSdkStartStartsNoModule) {
    StartKit();
    SdkStarts(false);
    StepFrame();
    EXPECT_TRUE(Orvant::IsInitialized());
    EXPECT_FALSE(Service()->IsInitialized());
    EXPECT_EQ(Calls("LoadInterstitial") + Calls("LoadRewardedAd"), 0);
    EXPECT_FALSE(OrvantAdvertising::IsAdAvailable(AdType::Interstitial, "int_win"));
    EXPECT_EQ(analytics->Count("MediationInitFail AppLovin"), 1);
    // The service opens the debugger only when it is initialised, so this call must not reach the
    // SDK.
    OrvantAdvertising::ValidateIntegration();
    EXPECT_EQ(Calls("ShowMediationDebugger"), 0);
}

// The delay doubles with each failure in a row, from 2 up to 64 seconds, and then stays at 64. A
// successful load resets the count, so the failure after it waits 2 seconds again.
TEST_F(AppLovinServiceTest, FailedLoadsRetryWithGrowingDelaysThatASuccessResets) {
    StartKit();
    SdkStarts();
    ASSERT_EQ(Calls("LoadInterstitial"), 1);
    struct Step {
        bool success;
        float delay;  // seconds until the reload; 0: none
    };
    // Starts at 1 for the load that the SDK's start has already caused.
    int loads = 1;
    for (const Step& s : {Step{false, 2}, Step{false, 4}, Step{false, 8}, Step{true, 0}, Step{false, 2},
                          Step{false, 4}, Step{false, 8}, Step{false, 16}, Step{false, 32}, Step{false, 64},
                          Step{false, 64}, Step{false, 64}}) {
        SCOPED_TRACE(testing::Message() << "success " << s.success << " delay " << s.delay);
        if (s.success)
            Answer([] { Script::Loaded(Format::Interstitial, INTERSTITIAL_ID); });
        else
            Answer([] { Script::LoadFailed(Format::Interstitial, INTERSTITIAL_ID, NO_FILL); });
        if (s.success) {
            EXPECT_TRUE(OrvantAdvertising::IsAdAvailable(AdType::Interstitial, "int_win"));
            // Longer than the largest delay of 64 seconds, so a reload left over from an earlier
            // failure would show up.
            StepSeconds(70);
            EXPECT_EQ(Calls("LoadInterstitial"), loads);
            continue;
        }
        EXPECT_FALSE(OrvantAdvertising::IsAdAvailable(AdType::Interstitial, "int_win"));
        // Looks at the reload from both sides. For a delay of 2 there is no new load after 1.9
        // seconds and exactly one after 2.1.
        StepSeconds(s.delay - 0.1f);
        EXPECT_EQ(Calls("LoadInterstitial"), loads);
        StepSeconds(0.2f);
        EXPECT_EQ(Calls("LoadInterstitial"), ++loads);
    }

    // A failure while a reload waits replaces the wait: one reload, after the longer delay.
    auto module = Orvant::ServiceLocator().Resolve<AppLovinRewardedVideoModuleImplementor>();
    // The first failure starts a wait of 2 seconds; the second, 1 second later, replaces it with
    // one of 4. Nothing may load 3.8 seconds after the second failure, although the first wait
    // would have run out by then, and at 4.2 seconds there is one reload.
    Answer([] { Script::LoadFailed(Format::Rewarded, REWARDED_ID, NO_FILL); });
    StepSeconds(1);
    Answer([] { Script::LoadFailed(Format::Rewarded, REWARDED_ID, NO_FILL); });
    EXPECT_EQ(module->RetryAttempt(), 2);
    StepSeconds(3.8f);
    EXPECT_EQ(Calls("LoadRewardedAd"), 1);
    StepSeconds(0.4f);
    EXPECT_EQ(Calls("LoadRewardedAd"), 2);
    // Enough time for a second timer that was left running to give itself away.
    StepSeconds(10);
    EXPECT_EQ(Calls("LoadRewardedAd"), 2);
}

// Shows where the reload falls: at the close for an interstitial, after the answer is settled for
// a rewarded video, and directly at the event when an ad fails to display.
TEST_F(AppLovinServiceTest, EachShowReloadsAndADisplayFailureReloadsAtOnce) {
    StartKit();
    SdkStarts();
    Answer([] { Script::Loaded(Format::Interstitial, INTERSTITIAL_ID); });
    Answer([] { Script::Loaded(Format::Rewarded, REWARDED_ID); });

    OrvantAdvertising::ShowInterstitialVideo("int_win", Record());
    EXPECT_EQ(Sdk::Calls("ShowInterstitial"),
              (std::vector<Call>{{"ShowInterstitial", {INTERSTITIAL_ID, "int_win", ""}}}));
    EXPECT_TRUE(OrvantAdvertising::IsVideoAdsShowing());
    Answer([] { Script::Displayed(Format::Interstitial, INTERSTITIAL_ID); });
    Answer([] { Script::Hidden(Format::Interstitial, INTERSTITIAL_ID); });
    EXPECT_EQ(answers, (std::vector<AdActionResultType>{AdActionResultType::Success}));
    // The load from the SDK's start and the reload at the close.
    EXPECT_EQ(Calls("LoadInterstitial"), 2);
    EXPECT_FALSE(OrvantAdvertising::IsVideoAdsShowing());

    // A rewarded video closed without its reward: Skip after the half-second wait, then the reload.
    OrvantAdvertising::ShowRewardVideo("rv_coins", Record());
    Answer([] { Script::Displayed(Format::Rewarded, REWARDED_ID); });
    Answer([] { Script::Hidden(Format::Rewarded, REWARDED_ID); });
    // Still the first load: the close alone does not settle a video, as its reward may yet arrive.
    EXPECT_EQ(Calls("LoadRewardedAd"), 1);
    StepSeconds(0.6f);
    EXPECT_EQ(answers.back(), AdActionResultType::Skip);
    EXPECT_EQ(Calls("LoadRewardedAd"), 2);

    // A reward after the close, inside the wait, makes it a Success.
    Answer([] { Script::Loaded(Format::Rewarded, REWARDED_ID); });
    OrvantAdvertising::ShowRewardVideo("rv_coins", Record());
    Answer([] { Script::Displayed(Format::Rewarded, REWARDED_ID); });
    Answer([] { Script::Hidden(Format::Rewarded, REWARDED_ID); });
    // Comes after the close but well before the half second is over. One frame is then enough for
    // the answer and the reload, so the rest of the wait is not sat out.
    Answer([] { Script::ReceivedReward(REWARDED_ID); });
    StepFrame();
    EXPECT_EQ(answers.back(), AdActionResultType::Success);
    EXPECT_EQ(Calls("LoadRewardedAd"), 3);

    // The SDK cannot show: Error for the caller and a reload at once.
    Answer([] { Script::Loaded(Format::Interstitial, INTERSTITIAL_ID); });
    OrvantAdvertising::ShowInterstitialVideo("int_lose", Record());
    Answer([] { Script::DisplayFailed(Format::Interstitial, INTERSTITIAL_ID, {-23, "display failed"}); });
    EXPECT_EQ(answers.back(), AdActionResultType::Error);
    // The count stood at 2 after the first interstitial; the failure adds the third with no time
    // stepped, unlike a failed load, which has to wait.
    EXPECT_EQ(Calls("LoadInterstitial"), 3);
}

// The device profile drives both the application's network state and the simulated SDK, so the
// offline start and the later recovery run without scripted SDK answers.
TEST_F(AppLovinServiceTest, OfflineProfileEndsTheStartAtOnceAndAdsFollowTheNetwork) {
    std::string error;
    // The simulated SDK takes two frames to start and one second to load an interstitial. The
    // steps after the network returns, 4 frames and 1.1 seconds, reach just past these.
    auto profile = Engine::DeviceProfile::FromJson(
        {{"online", false}, {"ads", {{"initFrames", 2}, {"interstitial", {{"loadLatency", 1.0}}}}}},
        "offline.json", &error);
    ASSERT_TRUE(profile) << error;
    Engine::DeviceProfile::SetCurrent(*profile);
    // Has to come before StartKit, because the service reads the reachability at the end of its
    // own start.
    Engine::DeviceProfile::ApplyToApplication();
    Sdk::Simulate(*Engine::Vendor::MaxSimulationProfile::FromDeviceProfile(*profile, &error));

    StartKit();
    StepFrames(3);
    // Warning at once: the kit goes on, no ad is asked for, and none is available.
    EXPECT_TRUE(Orvant::IsInitialized());
    // True although the SDK has not answered, because the offline path sets the flag together with
    // its Warning.
    EXPECT_TRUE(Service()->IsInitialized());
    // Far longer than the simulated start and load would take online, so the absence of a load
    // comes from the missing network.
    StepSeconds(5);
    EXPECT_EQ(Calls("LoadInterstitial"), 0);
    OrvantAdvertising::ShowInterstitialVideo("int_win", Record());
    EXPECT_EQ(answers, (std::vector<AdActionResultType>{AdActionResultType::NoInternet}));

    // The network comes back: the SDK starts, the modules load ahead, and an interstitial is ready.
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    // The test calls nothing in the kit here. The change of reachability lets the simulated SDK
    // finish its start, and its answer reaches the subscription the service has kept.
    StepFrames(4);
    EXPECT_EQ(analytics->Count("MediationInitSuccess AppLovin"), 1);
    EXPECT_EQ(Calls("LoadInterstitial"), 1);
    StepSeconds(1.1f);
    EXPECT_TRUE(OrvantAdvertising::IsAdAvailable(AdType::Interstitial, "int_win"));
    // The current profile is global state, so it is put back for the tests that follow.
    Engine::DeviceProfile::Reset();
}

// Follows one revenue event across threads: the SDK raises it on a worker thread, and the kit
// hands it to analytics on the main thread some frames later with the amount unchanged.
TEST_F(AppLovinServiceTest, BannerRevenueFromAWorkerThreadReachesTheMainThread) {
    struct ThreadRecordingAnalytics : RecordingAdsAnalytics {
        std::vector<std::thread::id> threads;
        // Notes the calling thread and then passes the call on, so the base class still records
        // the revenue.
        void SendAdImpressionReceived(const IAdActionParams& p) override {
            threads.push_back(std::this_thread::get_id());
            RecordingAdsAnalytics::SendAdImpressionReceived(p);
        }
    };
    auto recording = std::make_shared<ThreadRecordingAnalytics>();
    // Set before StartKit, so the kit reports to this object. The test keeps its own typed pointer
    // to reach the thread list.
    analytics = recording;
    StartKit();
    SdkStarts();
    std::vector<AdType> opened;
    auto openedToken = OrvantAdvertising::OnAdOpened().Subscribe([&](AdType t) { opened.push_back(t); });

    // Asked before any banner loaded: the banner is created and opens with its first load.
    OrvantAdvertising::DisplayBanner("main_screen", Record());
    EXPECT_EQ(Sdk::Calls("CreateBanner"), (std::vector<Call>{{"CreateBanner", {BANNER_ID, "7"}}}));
    EXPECT_TRUE(opened.empty());
    Answer([] { Script::Loaded(Format::Banner, BANNER_ID); });
    EXPECT_EQ(opened, (std::vector<AdType>{AdType::Banner}));
    EXPECT_EQ(OrvantAdvertising::BannerPlacement(), "main_screen");

    std::thread::id sdkThread;
    // Listens directly to the SDK's event, beside the kit, to learn which thread raises it.
    auto revenueToken = Engine::Vendor::MaxSdkCallbacks::Banner().OnAdRevenuePaidEvent.Subscribe(
        [&](const std::string&, const Engine::Vendor::MaxAdInfo&) {
            sdkThread = std::this_thread::get_id();
        });
    Engine::Vendor::MaxAdInfo paid;
    paid.Revenue = 0.003;
    Script::RevenuePaid(Format::Banner, BANNER_ID, paid);
    // If the event came on the main thread, the thread check further down would say nothing about
    // a handover.
    EXPECT_NE(sdkThread, std::this_thread::get_id());
    // Nothing has been passed on yet: the event is held until the main thread steps its frames.
    EXPECT_TRUE(recording->threads.empty());
    StepFrames(2);
    ASSERT_EQ(recording->threads.size(), 1u);
    EXPECT_EQ(recording->threads[0], std::this_thread::get_id());
    EXPECT_EQ(recording->revenues, (std::vector<double>{0.003}));
}
