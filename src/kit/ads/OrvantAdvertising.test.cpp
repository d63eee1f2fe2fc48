/*
 * Drives the static ad facade through a scripted ad SDK and checks what listeners see. The fixture
 * turns each static event into a line of text, so a whole show can be compared as an ordered list.
 * The tests cover calls made while no manager exists, the path from scripted load, display, click,
 * reward and hide callbacks to notifications, and a repeated start of the Facebook adapter. The
 * long test keeps one kit running throughout, so its sections depend on the ads loaded and shown
 * before them.
 */
#include "kit/ads/OrvantAdvertising.h"

#include <gtest/gtest.h>

#include "engine/vendor/AudienceNetwork.h"
#include "kit/ads/AdvertisingManager.h"
#include "kit/ads/AppLovinTestKit.h"
#include "kit/ads/FacebookAdsAdapter.h"

using namespace OrvantSDK;
using namespace OrvantSDK::Testing;

namespace {
class OrvantAdvertisingTest : public AppLovinKitTest {
protected:
    // "<event> <AdType>" per static event, in order.
    void Listen() {
        // The name points to a string literal, so the handler may keep the bare pointer after
        // Listen returns.
        auto add = [this](Engine::Event<AdType>& event, const char* name) {
            tokens += event.Subscribe(
                [this, name](AdType type) { events.push_back(name + (" " + ToString(type))); });
        };
        add(OrvantAdvertising::OnAdLoaded(), "loaded");
        add(OrvantAdvertising::OnAdTryShow(), "tryShow");
        add(OrvantAdvertising::OnAdOpened(), "opened");
        add(OrvantAdvertising::OnAdClosed(), "closed");
        add(OrvantAdvertising::OnAdClicked(), "clicked");
        add(OrvantAdvertising::OnAdShowFailed(), "showFailed");
        tokens += OrvantAdvertising::OnRewardedVideoAdRewarded().Subscribe(
            [this] { events.push_back("rewarded"); });
    }
    // Hands over the events gathered since the last call and leaves the list empty, so each check
    // sees its own step only.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    Engine::Subscriptions tokens;
};
using Strings = std::vector<std::string>;
}  // namespace

TEST_F(OrvantAdvertisingTest, BeforeTheModuleCallsLogAndDoNothing) {
    // Advertising off: the module is not installed and no facade is made.
    settings->CoreSettings().SetIsAdvertisingEnabled(false);
    StartKit();
    ASSERT_TRUE(Orvant::IsInitialized());
    // Start-up may have logged lines of its own; clearing makes the count below cover just the
    // facade calls.
    log.Clear();
    OrvantAdvertising::ShowRewardVideo("rv", Record());
    OrvantAdvertising::ShowInterstitialVideo("int_win", Record());
    OrvantAdvertising::DisplayBanner("main_screen", Record());
    OrvantAdvertising::HideBanner(Record());
    OrvantAdvertising::LockAd(AdType::Banner, "cmp lock");
    OrvantAdvertising::UnlockAd(AdType::Banner, "cmp lock");
    OrvantAdvertising::ValidateIntegration();
    // Seven forwarding calls (three shows, one hide, lock, unlock and validate) give one error
    // each. The count comes before the queries, which log nothing.
    EXPECT_EQ(log.CountAtLeast(Engine::LogLevel::Error), 7);
    EXPECT_NE(log.Lines().back().text.find("Advertising not initialised."), std::string::npos);
    // No result callback ran, not even with an error.
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(OrvantAdvertising::IsAdAvailable(AdType::Interstitial, "int_win"));
    EXPECT_FALSE(OrvantAdvertising::IsVideoAdsShowing());
    EXPECT_EQ(OrvantAdvertising::RewardPlacement() + OrvantAdvertising::InterstitialPlacement() +
                  OrvantAdvertising::BannerPlacement(),
              "");
    EXPECT_TRUE(Engine::Vendor::MaxSdk::Journal().empty());
}

TEST_F(OrvantAdvertisingTest, ManagerEventsBecomePerTypeNotifications) {
    Listen();  // before the facade exists: kept
    StartKit();
    SdkStarts();
    auto facade = Orvant::ServiceLocator().Resolve<OrvantAdvertising>();
    ASSERT_NE(facade, nullptr);
    EXPECT_TRUE(facade->IsConnected());

    // A failed load raises nothing; a loaded one raises loaded.
    Answer([] { Script::LoadFailed(Format::Interstitial, INTERSTITIAL_ID, {204, "No Fill"}); });
    EXPECT_EQ(Take(), Strings{});
    Answer([] { Script::Loaded(Format::Interstitial, INTERSTITIAL_ID); });
    Answer([] { Script::Loaded(Format::Rewarded, REWARDED_ID); });
    EXPECT_EQ(Take(), (Strings{"loaded Interstitial", "loaded RewardedVideo"}));

    // An interstitial that fails to open: show failed, and no close.
    OrvantAdvertising::ShowInterstitialVideo("int_win");
    Answer([] { Script::DisplayFailed(Format::Interstitial, INTERSTITIAL_ID, {-23, "display failed"}); });
    EXPECT_EQ(Take(), (Strings{"tryShow Interstitial", "showFailed Interstitial"}));

    // A rewarded video tapped and closed before its reward: closed (Skip), no reward.
    OrvantAdvertising::ShowRewardVideo("rv_coins");
    EXPECT_EQ(OrvantAdvertising::RewardPlacement(), "rv_coins");
    Answer([] { Script::Displayed(Format::Rewarded, REWARDED_ID); });
    Answer([] { Script::Clicked(Format::Rewarded, REWARDED_ID); });
    Answer([] { Script::Hidden(Format::Rewarded, REWARDED_ID); });
    // Longer than the 0.5 s FullyWatchEventDelay, so the close held back for a reward that never
    // came goes out before the check.
    StepSeconds(0.6f);
    EXPECT_EQ(Take(), (Strings{"tryShow RewardedVideo", "opened RewardedVideo", "clicked RewardedVideo",
                               "closed RewardedVideo"}));

    // Watched to the end: rewarded, then closed.
    Answer([] { Script::Loaded(Format::Rewarded, REWARDED_ID); });
    OrvantAdvertising::ShowRewardVideo("rv_coins");
    Answer([] { Script::Displayed(Format::Rewarded, REWARDED_ID); });
    Answer([] { Script::ReceivedReward(REWARDED_ID); });
    Answer([] { Script::Hidden(Format::Rewarded, REWARDED_ID); });
    // No time step is needed: the reward came before the hide, so the close is not held back.
    EXPECT_EQ(Take(), (Strings{"loaded RewardedVideo", "tryShow RewardedVideo", "opened RewardedVideo",
                               "rewarded", "closed RewardedVideo"}));

    // Locks reach the manager.
    OrvantAdvertising::LockAd(AdType::Banner, "WebViewLock");
    // LockReasons is read through the concrete manager class, hence the downcast.
    auto manager = std::static_pointer_cast<AdvertisingManager>(OrvantAdvertising::AdvertisingManager());
    EXPECT_EQ(manager->LockReasons(AdType::Banner), Strings{"WebViewLock"});
    OrvantAdvertising::UnlockAd(AdType::Banner, "WebViewLock");
    EXPECT_TRUE(manager->LockReasons(AdType::Banner).empty());

    // A second instance changes nothing; disposing the first drops every listener.
    {
        // Ends with its scope, so the destructor of an unconnected instance is tried as well: it
        // must leave the first one's listeners in place.
        OrvantAdvertising second;
        EXPECT_FALSE(second.IsConnected());
    }
    Answer([] { Script::Loaded(Format::Interstitial, INTERSTITIAL_ID); });
    // One line, not two: a second subscription to the manager would have doubled it.
    EXPECT_EQ(Take(), (Strings{"loaded Interstitial"}));
    facade->Dispose();
    EXPECT_FALSE(facade->IsConnected());
    EXPECT_FALSE(OrvantAdvertising::OnAdLoaded().HasHandlers());
    Answer([] { Script::Loaded(Format::Rewarded, REWARDED_ID); });
    EXPECT_EQ(Take(), Strings{});
}

TEST_F(OrvantAdvertisingTest, TheAudienceNetworkStartsOnce) {
    FacebookAdsAdapter adapter;
    adapter.Initialize();
    adapter.Initialize();
    int starts = 0;
    // Counts by name, as the journal may hold other calls; two Initialize calls on the adapter
    // must leave one entry.
    for (auto& call : Engine::Vendor::AudienceNetwork::Journal()) starts += call.name == "Initialize" ? 1 : 0;
    EXPECT_EQ(starts, 1);
}
