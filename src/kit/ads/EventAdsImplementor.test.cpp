/*
 * Plays scripted module events through the ads fixture and checks what the kit reports and when.
 * The parameterised test shows full-screen ads through the manager and ties each order of reward
 * and close to a result and a delay. The two banner tests drive the banner module directly: one
 * counts opened events over two shows, the other times when revenue reports reach analytics.
 */
#include "kit/ads/EventAdsImplementor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/testing/LogCapture.h"
#include "kit/ads/AdsTestFixture.h"

using namespace OrvantSDK;
using namespace OrvantSDK::Testing;
using R = AdActionResultType;

namespace {

// When the reward comes relative to the close.
enum class Reward { BeforeClose, AfterClose, Never };

// One ordering of reward and close, with the result and the delay it must produce.
struct CloseCase {
    const char* name;
    AdType type;
    Reward reward;
    float rewardDelay;  // seconds after the close (AfterClose)
    R result;
    float closedAfter;  // seconds from the close to the closed event (about)
};

class CloseAndReward : public AdsTest, public ::testing::WithParamInterface<CloseCase> {};

}  // namespace

TEST_P(CloseAndReward, CloseCarriesSuccessOrSkipInTime) {
    auto c = GetParam();
    StartManager();
    // Both full-screen types are loaded, so the same set-up serves every case.
    Interstitial().Load(true);
    Rewarded().Load(true);
    std::optional<float> closedAt;
    std::optional<R> closedWith;
    auto sub = manager->OnAdClosed().Subscribe([&](const IAdActionParams& p) {
        closedAt = Engine::Time::UnscaledTime();
        closedWith = p.ActionResultType();
    });
    // Shown through the manager, so the result can be checked both in its closed event and in the
    // show callback.
    manager->TryShowAdByModule(c.type, "p", Record());
    auto play = [&](auto& module) {
        module.Displayed();
        StepFrame();
        if (c.reward == Reward::BeforeClose) module.Rewarded();
        // Taken just before the hide, so the difference measured below is how long the closed
        // event was held back.
        float closedAtTime = Engine::Time::UnscaledTime();
        module.Hidden();
        if (c.reward == Reward::AfterClose) {
            StepSeconds(c.rewardDelay);
            EXPECT_FALSE(closedAt) << "closed before its reward";
            module.Rewarded();
        }
        Driver().StepUntil([&] { return closedAt.has_value(); }, 120);
        // A failed ASSERT leaves only this lambda; the checks after it in the test body still run.
        ASSERT_TRUE(closedAt);
        EXPECT_NEAR(*closedAt - closedAtTime, c.closedAfter, 0.05f);
    };
    if (c.type == AdType::Interstitial)
        play(Interstitial());
    else
        play(Rewarded());
    EXPECT_EQ(closedWith, c.result);
    // Comparing the whole list also proves that the callback was answered exactly once.
    EXPECT_EQ(answers, std::vector<R>{c.result});
    EXPECT_FALSE(manager->IsFullScreenAdShowing());
}

// A rewarded video's close waits up to half a second for a late reward: one at 0.2 s closes with
// Success at 0.2 s, and none at all gives Skip at 0.5 s. An interstitial needs no reward, so it
// closes at once with Success.
INSTANTIATE_TEST_SUITE_P(
    Ads, CloseAndReward,
    ::testing::Values(
        CloseCase{"VideoRewardedFirst", AdType::RewardedVideo, Reward::BeforeClose, 0, R::Success, 0},
        CloseCase{"VideoRewardedAfter", AdType::RewardedVideo, Reward::AfterClose, 0.2f, R::Success, 0.2f},
        CloseCase{"VideoNeverRewarded", AdType::RewardedVideo, Reward::Never, 0, R::Skip, 0.5f},
        CloseCase{"InterstitialNotWatched", AdType::Interstitial, Reward::Never, 0, R::Success, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, BannerOpensOncePerShowAndOnlyAfterItLoaded) {
    StartManager();
    int opened = 0;
    auto sub = Banner().OnAdOpened().Subscribe([&](IAdActionParamsWriter& p) {
        ++opened;
        EXPECT_EQ(p.Placement(), "main_screen");
    });
    Banner().ShowBanner("main_screen");
    Banner().Displayed();  // nothing has loaded yet
    EXPECT_EQ(opened, 0);
    // The show request is still pending, so this load opens the banner without another display
    // event.
    Banner().Load(true);
    EXPECT_EQ(opened, 1);
    Banner().Load(true);
    Banner().Displayed();
    EXPECT_EQ(opened, 1);
    Banner().HideBanner();
    // The hide event clears the shown mark; without it the second show would raise no opened
    // event.
    Banner().Hidden();
    Banner().ShowBanner("main_screen");
    Banner().Load(true);
    EXPECT_EQ(opened, 2);
}

TEST_F(AdsTest, BannerRevenueWaitsForAFreshLoad) {
    StartManager();
    Banner().Load(true);
    StepSeconds(0.1f);
    auto impressions = [&] { return analytics->Count("Impression Banner Unknown"); };

    // 0.1 s after a load: out with the next frame (the report is queued to the main thread).
    Banner().RevenuePaid(0.002);
    StepFrame();
    EXPECT_EQ(impressions(), 1);

    // 2 s after the load: held until the next successful load...
    StepSeconds(2.0f);
    Banner().RevenuePaid(0.003);
    // The load is over 0.5 s old, so the report is held, and 0.2 s is too short for that wait to
    // run out.
    StepSeconds(0.2f);
    EXPECT_EQ(impressions(), 1);
    // Only about 0.2 s of the wait has passed, so the delivery checked below is due to this load
    // and not to the timeout.
    Banner().Load(true);
    StepFrames(2);
    EXPECT_EQ(impressions(), 2);

    // ...or for half a second; a failed load does not release it.
    StepSeconds(2.0f);
    Banner().RevenuePaid(std::numeric_limits<double>::quiet_NaN());
    StepFrame();
    Banner().Load(false);
    StepSeconds(0.4f);
    EXPECT_EQ(impressions(), 2);
    // Together with the 0.4 s before, this makes 0.55 s and passes the half-second limit.
    StepSeconds(0.15f);
    EXPECT_EQ(impressions(), 3);
    // The NaN report still counts as an impression, but its revenue is stored as 0.
    EXPECT_EQ(analytics->revenues, (std::vector<double>{0.002, 0.003, 0.0}));
    EXPECT_EQ(log.CountAtLeast(Engine::LogLevel::Warning), 1);  // the non-finite revenue
}
