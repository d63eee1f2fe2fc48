/*
 * Drives the ad gate through a scripted mediation and checks what it lets through and which events
 * it raises. A parameterized test covers the pacing rules, one case per situation, and the
 * separate tests cover missing settings, failures, reward callbacks, the banner and a second gate.
 * Each test starts the gate with Start, scripts the kit's answers, then compares the events
 * collected by the fixture; Take empties that list, so each check sees only what came since the
 * last one.
 */
#include "services/AdvertisingAdapter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "services/AdGateTestFixture.h"

using Jolvo::Testing::AdGateTest;
using Modules::Saves::Saves;
using namespace OrvantSDK::Testing;

namespace {

using Strings = std::vector<std::string>;

// One pacing rule: what happens before the request, and whether the interstitial shows.
struct PacingCase {
    const char* name;
    // Runs after the gate has started and before an interstitial is loaded.
    std::function<void(AdGateTest&, AdvertisingAdapter&)> before;
    bool shown;
    bool rewardedResets = true;
};

class AdGatePacing : public AdGateTest, public ::testing::WithParamInterface<PacingCase> {};

TEST_P(AdGatePacing, DecidesWhetherAnInterstitialShows) {
    const PacingCase& c = GetParam();
    // Exactly the threshold that the fixture sets, so the level rule passes unless the case lowers
    // the value.
    Saves::LevelComplete().SetValue(3);
    AdvertisingAdapter& gate = Start(c.rewardedResets);
    c.before(*this, gate);
    // Loaded in every case, so a refusal comes from a pacing rule and not from a lack of ads.
    LoadInterstitial();
    EXPECT_EQ(gate.ShowInterstitial("int_win"), c.shown);
}

const PacingCase PACING[] = {
    {"LevelThresholdReached", [](AdGateTest&, AdvertisingAdapter&) {}, true},
    {"BelowTheLevelThreshold", [](AdGateTest&, AdvertisingAdapter&) { Saves::LevelComplete().SetValue(2); },
     false},
    {"DeveloperSwitch", [](AdGateTest&, AdvertisingAdapter&) { Saves::ForceRewardedAds().SetValue(1); },
     false},
    {"WithinTheCoolDown",
     [](AdGateTest& t, AdvertisingAdapter& g) {
         t.WatchInterstitial(g);
         // 25 s of the 30 s cool-down have passed.
         t.Wait(AdGateTest::INTER_TIMER - 5.0f);
     },
     false},
    {"AfterTheCoolDown",
     [](AdGateTest& t, AdvertisingAdapter& g) {
         t.WatchInterstitial(g);
         t.Wait(AdGateTest::INTER_TIMER + 1.0f);
     },
     true},
    {"WallClockMovedForwardWithinTheCoolDown",
     [](AdGateTest& t, AdvertisingAdapter& g) {
         t.WatchInterstitial(g);
         // A full day forward on the wall clock; the monotonic clock stands still, so the
         // cool-down remains.
         t.ShiftWallClock(86400.0);
     },
     false},
    {"WallClockMovedBackAfterTheCoolDown",
     [](AdGateTest& t, AdvertisingAdapter& g) {
         t.WatchInterstitial(g);
         t.Wait(AdGateTest::INTER_TIMER + 1.0f);
         t.ShiftWallClock(-86400.0);
     },
     true},
    {"AfterAPaidRewardedVideo",
     [](AdGateTest& t, AdvertisingAdapter& g) {
         t.LoadRewarded();
         g.ShowRewardedVideo([] {}, "boss_get_coins");
         // The video pays and closes, which restarts the cool-down; the 0.6 s spent here is far
         // below 30 s.
         t.WatchRewarded(true);
     },
     false},
    {"AfterAPaidRewardedVideoThatDoesNotReset",
     [](AdGateTest& t, AdvertisingAdapter& g) {
         t.LoadRewarded();
         g.ShowRewardedVideo([] {}, "boss_get_coins");
         // Same steps as the case above, but the last field turns the reset off, so no cool-down
         // is running.
         t.WatchRewarded(true);
     },
     true, false},
    {"AfterAnUnpaidRewardedVideo",
     [](AdGateTest& t, AdvertisingAdapter& g) {
         t.LoadRewarded();
         g.ShowRewardedVideo([] {}, "boss_get_coins");
         t.WatchRewarded(false);
     },
     true},
};

// The case name becomes the end of the test's name, so names must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rules, AdGatePacing, ::testing::ValuesIn(PACING),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdGateTest, NoGameSettingsMeansNoInterstitials) {
    // Well above the threshold of 3, so only the missing settings can cause the refusal.
    Saves::LevelComplete().SetValue(10);
    AdvertisingAdapter& gate = Start(true, false);
    LoadInterstitial();
    EXPECT_FALSE(gate.ShowInterstitial("int_meta_battle_exit"));
}

TEST_F(AdGateTest, AShownInterstitialClosesOnceAndIsCounted) {
    Saves::LevelComplete().SetValue(3);
    AdvertisingAdapter& gate = Start();
    WatchInterstitial(gate);
    EXPECT_EQ(Take(), Strings{"closed"});
    // The counter comes from the InterstitialCounter that the fixture puts beside the gate.
    EXPECT_EQ(Saves::_interstitialsShownToday().Value(), 1);
}

TEST_F(AdGateTest, EachFailingAnswerRaisesShowFailOnce) {
    Saves::LevelComplete().SetValue(3);
    AdvertisingAdapter& gate = Start();

    // Error: the mediation cannot display it.
    LoadInterstitial();
    ASSERT_TRUE(gate.ShowInterstitial("int_win"));
    Answer([] { Script::DisplayFailed(Format::Interstitial, INTERSTITIAL_ID, {-23, "display failed"}); });
    // The fixture appends the event's text to "failed", so this also proves that the text is
    // empty.
    EXPECT_EQ(Take(), Strings{"failed"});
    EXPECT_EQ(Saves::_interstitialsShownToday().Value(), 1);  // the try to show counts

    // NoInternet: the connection drops between the gate's question and the show.
    LoadInterstitial();
    // The hook fires during the gate's availability query, which still succeeds; the show that
    // follows then finds no network.
    hooked->onNeeded = [] {
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    };
    EXPECT_TRUE(gate.ShowInterstitial("int_lose"));
    hooked->onNeeded = nullptr;
    EXPECT_EQ(Take(), Strings{"failed"});
    // Gives a repeated failure event time to arrive and shows that it is not reported twice.
    StepFrames(2);
    EXPECT_EQ(Take(), Strings{});
    // The connection must return, or the last request would be refused for want of a network.
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);

    // A failure never starts the cool-down.
    EXPECT_TRUE(gate.ShowInterstitial("int_win"));
}

TEST_F(AdGateTest, OnePendingRewardCallback) {
    AdvertisingAdapter& gate = Start();
    LoadRewarded();
    std::vector<std::string> calls;
    gate.ShowRewardedVideo([&] { calls.push_back("first"); }, "boss_get_coins");
    // Take both reads the last event, "reward", and empties the list, so the callback records
    // "second reward" and only the close is left for the later check.
    gate.ShowRewardedVideo([&] { calls.push_back("second " + Take().back()); }, "boss_get_coins");
    WatchRewarded(true);
    // Only the newer callback runs, after the reward and before the close.
    EXPECT_EQ(calls, Strings{"second reward"});
    EXPECT_EQ(Take(), Strings{"rewardedClosed"});

    // Closed early: no callback, the close still comes.
    LoadRewarded();
    gate.ShowRewardedVideo([&] { calls.push_back("early"); }, "boss_get_coins");
    WatchRewarded(false);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(Take(), Strings{"rewardedClosed"});

    // The developer switch runs it at once, with no video and no event.
    Saves::ForceRewardedAds().SetValue(1);
    // Remembered so that the check can show that the kit received no further request.
    const int shows = Calls("ShowRewardedAd");
    gate.ShowRewardedVideo([&] { calls.push_back("free"); }, "boss_get_coins");
    EXPECT_EQ(calls.back(), "free");
    EXPECT_EQ(Calls("ShowRewardedAd"), shows);
    StepFrames(2);
    EXPECT_EQ(Take(), Strings{});
}

TEST_F(AdGateTest, TheBannerIsAskedForOnceAndItsOpeningIsRemembered) {
    int displayed = 0;
    auto token = AdvertisingAdapter::BannerDisplayed().Subscribe([&] { ++displayed; });
    Start();
    // Longer than two retry periods, so a loop that kept asking would raise the count above 1.
    StepSeconds(2.5f);
    EXPECT_EQ(Calls("ShowBanner"), 1);
    EXPECT_FALSE(AdvertisingAdapter::BannerDisplaying());  // nothing loaded yet
    Answer([] { Script::Loaded(Format::Banner, BANNER_ID); });
    EXPECT_TRUE(AdvertisingAdapter::BannerDisplaying());
    EXPECT_EQ(displayed, 1);
    StepSeconds(3.0f);
    EXPECT_EQ(Calls("ShowBanner"), 1);
}

TEST_F(AdGateTest, ALaterGateDestroysItself) {
    AdvertisingAdapter& first = Start();
    auto* second = Engine::GameObject::Create("Copy");
    second->AddComponent<AdvertisingAdapter>();
    Engine::Ref<Engine::GameObject> copy(second);
    // Gives the destruction a frame to finish before the Ref is tested.
    StepFrame();
    EXPECT_FALSE(copy);
    EXPECT_EQ(AdvertisingAdapter::Instance(), &first);
}

}  // namespace
