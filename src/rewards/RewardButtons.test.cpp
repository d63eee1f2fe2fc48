/*
 * Checks that reward buttons pay the saved currencies, or the gift skin, after a fully watched
 * video or on a free path, and pay nothing after a video closed early. Where a test plays a video,
 * Start and LoadRewarded come before the click, and WatchRewarded then ends the video as paid or
 * unpaid. Payouts are measured against balances read beforehand, and panelRewards records what the
 * buttons report to their panel. The decorator test steps frames and seconds to drive the
 * availability check and the click block.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/saves/StoreItemPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "rewards/AddRewardedCoinsButton.h"
#include "rewards/AddRewardedDolllarsButton.h"
#include "rewards/AddRewardedHammersButton.h"
#include "rewards/GiftPanelController.h"
#include "rewards/OpenGiftButton.h"
#include "rewards/RewardedAdsAbilityControl.h"
#include "services/AdGateTestFixture.h"

using Modules::Saves::Saves;

namespace {

// Builds buttons with the surroundings they switch on a grant, and gathers their OnRewarded
// reports in one list, so a test can check the order and number of grants across several buttons.
class RewardButtonsTest : public Jolvo::Testing::AdGateTest {
protected:
    // A button on a panel object, with its continue and no-thanks controls.
    template <class T>
    T& MakeButton(const char* name) {
        auto* panel = Engine::GameObject::Create("Panel");
        auto* go = Engine::GameObject::CreateChild(name, panel->GetTransform());
        auto& button = go->AddComponent<T>();
        button._noThanksText = Engine::GameObject::CreateChild("NoThanks", panel->GetTransform());
        button._continueButton = Engine::GameObject::CreateChild("Continue", panel->GetTransform());
        // Starts hidden, so finding it active later proves that the grant showed it.
        button._continueButton->SetActive(false);
        button.OnRewarded = [this](bool firstSession) { panelRewards.push_back(firstSession); };
        return button;
    }
    std::vector<bool> panelRewards;
};

TEST_F(RewardButtonsTest, EachButtonPaysOncePerVideo) {
    Start();
    auto& hammers = MakeButton<AddRewardedHammersButton>("Hammers");
    hammers.Init(false);
    hammers.SetRewardedHammers(40);
    // A second button of the same type shows that a reward reaches the tapped button alone: a
    // stray grant here would add 7 and give hard + 47.
    auto& other = MakeButton<AddRewardedHammersButton>("OtherHammers");  // enabled, not tapped
    other.Init(false);
    other.SetRewardedHammers(7);
    auto& coins = MakeButton<AddRewardedCoinsButton>("Coins");
    coins.SetRewardedCoins(200);
    // Read after setup and before the first video, so the checks below do not depend on the
    // starting balances.
    const int hard = Saves::HardCurrency().Value(), soft = Saves::SoftCurrency().Value();

    // The hammers video: the reward event and the callback both reach the button; it pays once.
    LoadRewarded();
    hammers.OnClick();
    WatchRewarded(true);
    EXPECT_EQ(Saves::HardCurrency().Value(), hard + 40);
    EXPECT_TRUE(hammers.Granted());
    EXPECT_FALSE(other.Granted());
    EXPECT_FALSE(hammers.GetGameObject().ActiveSelf());
    EXPECT_TRUE(hammers._continueButton->ActiveSelf());
    EXPECT_FALSE(hammers._noThanksText->ActiveSelf());

    // The coins video pays the coins button once and no hammers.
    LoadRewarded();
    coins.OnClick();
    WatchRewarded(true);
    EXPECT_EQ(Saves::SoftCurrency().Value(), soft + 200);
    EXPECT_EQ(Saves::HardCurrency().Value(), hard + 40);
    // One entry for each paid video, in click order. A double grant would add a third entry even
    // if the balance were right.
    EXPECT_EQ(panelRewards, (std::vector<bool>{false, false}));

    // Closed early: nothing paid, the button stays and says so.
    int closedUnpaid = 0;
    // The token is kept in a variable so that the subscription lasts through the video below.
    auto token = other.OnRewardedClosed.Subscribe([&] { ++closedUnpaid; });
    LoadRewarded();
    other.OnClick();
    WatchRewarded(false);
    EXPECT_EQ(closedUnpaid, 1);
    EXPECT_TRUE(other.GetGameObject().ActiveSelf());
    // Still only the first video's 40; the 7 of the button closed early was not added.
    EXPECT_EQ(Saves::HardCurrency().Value(), hard + 40);
}

// Covers the two ways to be paid without an ad: the ForceRewardedAds switch and a first-session
// button. No ad is loaded here, so a button that waited for a video would pay nothing.
TEST_F(RewardButtonsTest, FreePathsGrantWithoutAVideo) {
    Start();
    Saves::ForceRewardedAds().SetValue(1);
    auto& coins = MakeButton<AddRewardedCoinsButton>("Coins");
    coins.SetRewardedCoins(30);
    const int soft = Saves::SoftCurrency().Value();
    coins.OnClick();
    EXPECT_EQ(Saves::SoftCurrency().Value(), soft + 30);
    EXPECT_TRUE(coins._continueButton->ActiveSelf());

    // The switch is turned off again, so the next grant can only come from the first-session path.
    Saves::ForceRewardedAds().SetValue(0);
    auto& first = MakeButton<AddRewardedHammersButton>("FirstSession");
    first._isFirstSession = true;
    first.Init(true);
    first.SetRewardedHammers(12);
    first.OnClick();
    // The second tap must not pay: 30 from the coins button plus 12 from this one is 42, while a
    // double grant would give 54.
    first.OnClick();
    EXPECT_EQ(Saves::SoftCurrency().Value(), soft + 42);
    EXPECT_FALSE(first._continueButton->ActiveSelf());
    // The flag passed to the panel tells the two paths apart: false for the forced grant, true for
    // the first session.
    EXPECT_EQ(panelRewards, (std::vector<bool>{false, true}));
    EXPECT_EQ(Calls("ShowRewardedAd"), 0);
}

TEST_F(RewardButtonsTest, HammersButtonModes) {
    struct Case {
        bool isCoin, isDiamond;
        const char* placement;
    };
    // The diamond flag wins over the coin flag, so the last two cases share a placement.
    for (const Case& c : {Case{false, false, "boss_get_hammers"}, Case{true, false, "boss_get_coins"},
                          Case{false, true, "meta_get_coins"}, Case{true, true, "meta_get_coins"}}) {
        auto* go = Engine::GameObject::Create("Hammers");
        auto& button = go->AddComponent<AddRewardedHammersButton>();
        // Added before Init, which has to hand the placement on to it; otherwise the control would
        // watch a different placement from the one the button shows.
        auto& look = go->AddComponent<RewardedAdsAbilityControl>();  // watches the mode's placement
        button._isDiamond = c.isDiamond;
        button.Init(c.isCoin);
        EXPECT_EQ(button.Placement(), c.placement) << c.isCoin << c.isDiamond;
        EXPECT_EQ(look._placement, c.placement) << c.isCoin << c.isDiamond;
    }
}

TEST_F(RewardButtonsTest, DollarsButtonAmountsAndPayout) {
    struct Case {
        double v;
        const char* text;
    };
    // The unit is chosen before rounding: 999999 is below a million, so it stays in thousands and
    // reads 1000k, not 1m. Trailing zeros are dropped, as in 1.5k.
    for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{100000, "100k"}, Case{1234567, "1.23m"},
                          Case{999999, "1000k"}, Case{1500, "1.5k"}})
        EXPECT_EQ(AddRewardedDolllarsButton::FormatMoney(c.v), c.text) << c.v;

    Start();
    auto& dollars = Engine::GameObject::Create("Dollars")->AddComponent<AddRewardedDolllarsButton>();
    auto& label = Engine::GameObject::Create("Label")->AddComponent<Engine::Text>();
    dollars._buttonText = {&label};
    // The button's label has its own threshold: 99999 is written in full although FormatMoney
    // shortens 1500, and the short form begins at 100000.
    dollars.SetRewardedHammersForButton(99999);
    EXPECT_EQ(label.GetText(), "99999");
    dollars.SetRewardedHammersForButton(100000);
    EXPECT_EQ(label.GetText(), "100k");
    const int before = Saves::DollarCurrency().Value();
    LoadRewarded();
    dollars.OnClick();
    WatchRewarded(true);
    // The payout is the last amount set, in full, not the shortened number on the label.
    EXPECT_EQ(Saves::DollarCurrency().Value(), before + 100000);
    EXPECT_FALSE(dollars.GetGameObject().ActiveSelf());
}

TEST_F(RewardButtonsTest, DecoratorShowsAvailabilityAndBlocksAClick) {
    Start();
    LoadRewarded();
    auto* go = Engine::GameObject::Create("VideoButton");
    auto& button = go->AddComponent<Engine::Button>();
    auto& control = go->AddComponent<RewardedAdsAbilityControl>();
    control._placement = "boss_get_coins";
    control._adsIcon = Engine::GameObject::Create("Icon");
    control._indicator = Engine::GameObject::Create("Spinner");
    // Unavailable for the first frame, then available.
    EXPECT_FALSE(button.IsInteractable());
    // FirstCheck waits a frame before it asks for an ad, so the button becomes usable only after
    // stepping.
    StepFrame();
    StepFrame();
    EXPECT_TRUE(button.IsInteractable());
    EXPECT_TRUE(control._adsIcon->ActiveSelf());
    EXPECT_FALSE(control._indicator->ActiveSelf());

    control.OnClick();
    EXPECT_FALSE(button.IsInteractable());
    StepSeconds(0.5f);
    control.OnClick();  // within the block: not restarted
    // This is 1.05 seconds after the first click but only 0.55 after the second, so the end of the
    // block is seen to count from the first.
    StepSeconds(0.55f);
    EXPECT_TRUE(button.IsInteractable());
    EXPECT_FALSE(control.IsBlocked());
}

// A full gift bar: a paid video (or none with the developer switch) hands
// out the gift skin, an unpaid video nothing.
TEST_F(RewardButtonsTest, AFullGiftPaysOnlyAfterAPaidVideo) {
    struct Case {
        bool forced;
        bool paid;
    } cases[] = {{false, true}, {false, false}, {true, true}};
    // The catalogue has one locked skin, Player_2, so the gift can only be that one and the checks
    // need no random choice.
    const auto file =
        std::filesystem::path(_content.Path()) / "assets" / "Settings" / "StorePageSettings.json";
    std::ofstream(file) << R"({"_storePages": [{"_items": [{"_id": "Player_1", "_isLocked": false},
                                                          {"_id": "Player_2"}]}]})";
    Start();
    JolvoManager::GameSettingsManager::Instance()->_storePageSettings.SetReference(
        Engine::AssetReference("Settings/StorePageSettings"));
    for (const auto& c : cases) {
        // The saves carry over between cases, and a paid case unlocks and wears Player_2, so the
        // lock, the worn skin and the progress are set anew each time.
        Modules::Saves::StoreItemPrefs("Player_2", true).SetIsLocked(true);
        Saves::ForceRewardedAds().SetValue(c.forced ? 1 : 0);
        Saves::SelectedStoreItem().SetValue("Player_1");
        Saves::GiftProgress().SetValue(100.0f);
        auto& gift = Engine::GameObject::Create("Gift")->AddComponent<GiftPanelController>();
        // A coin amount is set although no coins are expected, so the unchanged balance below
        // proves that the skin was given instead.
        gift._giftCoins = 300;
        auto& open = Engine::GameObject::Create("OpenGift")->AddComponent<OpenGiftButton>();
        open._giftPanel = &gift;
        gift._openGiftButton = &open;
        gift.UpdateProgressGift();
        EXPECT_TRUE(open.GetGameObject().ActiveSelf());
        int complete = 0;
        auto sub = gift.OnGiftProgressComplete.Subscribe([&] { ++complete; });
        const int soft = Saves::SoftCurrency().Value();
        if (c.forced) {
            open.OpenGift();
        } else {
            LoadRewarded();
            open.OpenGift();
            WatchRewarded(c.paid);
        }
        StepSeconds(1.0f);
        EXPECT_EQ(Modules::Saves::StoreItemPrefs("Player_2", true).IsLocked(), !c.paid) << c.forced << c.paid;
        EXPECT_EQ(Saves::SelectedStoreItem().Value(), c.paid ? "Player_2" : "Player_1") << c.forced << c.paid;
        EXPECT_EQ(Saves::SoftCurrency().Value(), soft) << c.forced << c.paid;  // a skin gift pays no coins
        // An unpaid video leaves the bar full and the button visible, so the player can try again.
        EXPECT_FLOAT_EQ(Saves::GiftProgress().Value(), c.paid ? 0.0f : 100.0f) << c.forced << c.paid;
        EXPECT_EQ(complete, c.paid ? 1 : 0) << c.forced << c.paid;
        EXPECT_EQ(open.GetGameObject().ActiveSelf(), !c.paid) << c.forced << c.paid;
    }
    // Three cases but two ads: the forced one opens the gift without showing any.
    EXPECT_EQ(Calls("ShowRewardedAd"), 2);
}

}  // namespace
