// The result panels as the game scene builds them: what each pays when the
// result routing opens it, the bonus gate's multiplier, the rewarded buttons,
// and the continue controls that lead to the next level.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/flow/FlowTestScene.h"
#include "core/flow/GameEvents.h"
#include "core/flow/GameplayLosePanel.h"
#include "core/flow/GameplayWinPanel.h"
#include "core/flow/WinGameLogic.h"
#include "core/flow/WinGateLogic.h"
#include "core/saves/Saves.h"
#include "core/saves/StoreItemPrefs.h"
#include "core/settings/GameSettings.h"
#include "core/ui/DataProvider.h"
#include "core/ui/Panel.h"
#include "core/ui/PanelId.h"
#include "core/ui/UI.h"
#include "duels/BonusGateWin.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Text.h"
#include "rewards/GiftPanelController.h"
#include "rewards/GiftWinRefuseButton.h"
#include "rewards/OpenGiftButton.h"
#include "rewards/OpenTryNewSkin.h"
#include "rewards/TrySkinBuyReceiveButton.h"
#include "rewards/TrySkinBuyRefuse.h"
#include "rewards/TrySkinLogic.h"
#include "rewards/TrySkinReceiveButton.h"
#include "scenes/Panels.h"

using Modules::Saves::Saves;
using Modules::UI::PanelId;

namespace {

// Runs the real panel stack on known settings, so the amounts expected in the tests can be worked
// out from the values written in SetUp. restartCount records how often a panel led on.
class ResultPanelsTest : public Jolvo::Testing::FlowTestScene {
protected:
    void SetUp() override {
        FlowTestScene::SetUp();
        // The assets are written before the settings manager and the panels exist, since both take
        // their values from them. The amounts behind the tests are 10 base coins for a finish, 100
        // for a boss plus 0.2 per FightAssComplete, and a gift step of 20.
        WriteAsset("Settings/GameSettings",
                   R"({"_baseCoinFinish": 10, "_defaultBossCoin": 100, "_coeffBoss": 0.2,
                       "_giftProgressDelta": 20, "_giftProgressDeltaFirst": 20})");
        WriteAsset("Scenes/ResultPanels", R"({"_loseCoins": 20, "_bonusX": [2, 5, 3],
                                              "_gateMarkers": [60, 20, -20], "_gateBound": 60, "_gateSpeed": 1})");
        CreateSettingsManager();
        // The templates have to be registered before the stack is built and asked to open panels
        // by id.
        Jolvo::Scenes::RegisterPanelTemplates();
        Jolvo::Scenes::BuildPanelStack(*Engine::SceneManager::GetActiveScene());
        StepFrame();
        // Keeping the subscription in a member holds it for the whole test; a local one would end
        // with SetUp.
        restarts = GameEvents::OnRestartGame.Subscribe([this] { ++restartCount; });
    }
    // The payload is a local whose address is passed on, so it is valid just until Open returns.
    // For the win panel it is the coin amount of the level.
    void Open(PanelId id, int coins) {
        Modules::UI::DataProvider data{coins};
        Modules::UI::UI::Instance()->Open(int(id), &data);
    }
    static std::string Money(Engine::Component& panel) {
        // Inactive texts are searched too, as the label may be hidden at that moment. A panel
        // without a "Money" label gives an empty string, so the comparison fails with a readable
        // message.
        for (auto* text : panel.GetComponentsInChildren<Engine::Text>(true))
            if (text->GetGameObject().Name() == "Money") return text->GetText();
        return "";
    }
    Engine::Subscription restarts;
    int restartCount = 0;
};

// The cases share one scene, so each starts from emptied saves and leaves no panel behind. Coins
// and hammers are compared as differences, which keeps the check independent of the starting
// balance.
TEST_F(ResultPanelsTest, EachPanelPaysItsResult) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        PanelId panel;
        int payload;
        std::function<void()> play;  // what the player does on the panel
        int coins, hammers;          // paid
        std::string money;           // the money label at the end
    };
    // An ASSERT in this lambda leaves just the lambda, so after a failure the case still goes on
    // to its balance checks.
    auto stopGateOnX5 = [this] {
        auto* gate = Engine::GameObject::FindObjectOfType<Jolvek::BonusGateWin>();
        ASSERT_NE(gate, nullptr);
        StepSeconds(0.2f);  // the gate opens 0.1 s after the panel
        // The arrow keeps swinging, so the step count at which x5 is reached is not fixed. The
        // loop advances until the gate reports 5, at most 200 steps, and the arrow is then stopped
        // with no frame in between.
        ASSERT_TRUE(Driver().StepUntil([&] { return gate->GetX() == 5; }, 200));
        gate->OnClickStopArrow();
        StepSeconds(0.8f);  // the blink, then the forced reward

        StepSeconds(0.6f);  // the count-up
    };
    // The finish win pays 40 + 10 = 50. The boss cases get a payload of 250 that appears in none
    // of their results: they pay 100 + 0.2 x 7 = 101.4, cut to 101, or a plain 100 when
    // FightAssComplete is unset. Where hammers are paid, the label shows their count instead of
    // the coins.
    const std::vector<Case> cases = {
        {"a finish win: the payload and the base coins", [] {}, PanelId::WinPanel, 40, {}, 50, 0, "50"},
        {"a boss win before level 5: coins only",
         [] {
             Saves::LevelComplete().SetValue(4);
             Saves::FightAssComplete().SetValue(7);  // 100 + 0.2 x 7, truncated
         },
         PanelId::WinGate,
         250,
         {},
         101,
         0,
         "101"},
        {"a boss win with the gym near: coins and hammers",
         [] {
             Saves::LevelComplete().SetValue(7);
             Saves::LevelBossHammer().SetValue(1);  // 2 + 1 x 2
         },
         PanelId::WinGate,
         250,
         {},
         100,
         4,
         "4"},
        {"a boss win with the gym at 10: coins only",
         [] {
             // The level is 7 as in the case before, so the gym's level is what takes the hammers
             // away here.
             Saves::LevelComplete().SetValue(7);
             Saves::ValueMetaLevel().SetValue("level_11");
         },
         PanelId::WinGate,
         250,
         {},
         100,
         0,
         "100"},
        {"a loss: the consolation coins", [] {}, PanelId::LosePanel, 0, {}, 20, 0, "20"},
        {"the bonus gate's x5 on four hammers",
         [] {
             // The two saves give 2 + 1 x 2 = 4 hammers at opening. The gate's x5 makes 20 of
             // them, so the reward adds the missing 16, and the label ends at 20.
             Saves::LevelComplete().SetValue(7);
             Saves::LevelBossHammer().SetValue(1);
             Saves::OpenLocation().SetValue(1);  // not the first boss win
             Saves::ForceRewardedAds().SetValue(1);
         },
         PanelId::WinGate, 250, stopGateOnX5, 100, 4 + 16, "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        // Read after the case's setup and before Open, because a panel may pay as soon as it
        // opens; a later reading would miss that payment.
        const int soft = Saves::SoftCurrency().Value(), hard = Saves::HardCurrency().Value();
        Open(c.panel, c.payload);
        StepFrames(3);
        // Most cases have no action, and calling an empty std::function throws, hence the check.
        if (c.play) c.play();
        EXPECT_EQ(Saves::SoftCurrency().Value() - soft, c.coins);
        EXPECT_EQ(Saves::HardCurrency().Value() - hard, c.hammers);
        auto* panel = Engine::GameObject::FindObjectOfType<Modules::UI::Panel>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->Id(), int(c.panel));
        EXPECT_EQ(Money(*panel), c.money);
        Engine::Object::Destroy(&panel->GetGameObject());  // the next result comes with a new scene
        StepFrame();
        // Both steps are needed: the cache holds values already read, and the store holds the
        // saved ones. Leaving either would let one case's levels decide the next case's payment.
        Saves::ResetCache();
        Engine::PlayerPrefs::Store().DeleteAll();
    }
}

TEST_F(ResultPanelsTest, TheWinPanelOffersTheMultiplierAndLeadsOnOnce) {
    Open(PanelId::WinPanel, 40);
    StepFrames(2);
    auto* logic = Engine::GameObject::FindObjectOfType<WinGameLogic>();
    ASSERT_NE(logic, nullptr);
    auto* button = logic->_addRewardedCoinsButton.Get();
    ASSERT_NE(button, nullptr);
    // The win paid 40 + 10 = 50. The rewarded multiplier of 2 adds 2 x 50 = 100, and the button
    // names the total of 150.
    EXPECT_EQ(button->RewardedCoinsForButton(), 150);
    EXPECT_EQ(button->RewardedCoins(), 100);
    EXPECT_TRUE(logic->InterstitialCompleted());  // no ad gate: no interstitial, the bar animates at once
    // The new progress is saved at once, from 0 to 20, while the visible bar takes until later to
    // get there.
    EXPECT_FLOAT_EQ(Saves::GiftProgress().Value(), 20.0f);
    EXPECT_FALSE(button->GetGameObject().ActiveSelf());  // while the bar fills
    StepSeconds(1.5f);
    EXPECT_TRUE(button->GetGameObject().ActiveSelf());  // the bar is not full: the multiplier shows
    auto* next = logic->GetComponentInChildren<CompleteProjectCoverTemplate::GameplayWinPanel>();
    ASSERT_NE(next, nullptr);
    // Two presses stand for a hasty double tap; the second must not start another level.
    next->OnClick();
    next->OnClick();
    EXPECT_EQ(restartCount, 1);
}

TEST_F(ResultPanelsTest, TheBossWinPaysOnceHoweverOftenItIsShown) {
    Saves::LevelComplete().SetValue(7);
    Open(PanelId::WinGate, 250);
    StepFrames(2);
    auto* logic = Engine::GameObject::FindObjectOfType<WinGateLogic>();
    ASSERT_NE(logic, nullptr);
    const int soft = Saves::SoftCurrency().Value(), hard = Saves::HardCurrency().Value();
    // With no other saves set, the boss pays 100 + 0.2 x 0 coins and 2 + 0 x 2 hammers.
    EXPECT_EQ(soft, 100);
    EXPECT_EQ(hard, 2);
    // Hiding and showing the panel runs its enabling again, which must not count as a new win.
    logic->GetGameObject().SetActive(false);
    logic->GetGameObject().SetActive(true);
    EXPECT_EQ(Saves::SoftCurrency().Value(), soft);
    EXPECT_EQ(Saves::HardCurrency().Value(), hard);

    // The lose panel pays each time it is shown.
    Open(PanelId::LosePanel, 0);
    StepFrame();
    auto* lose = Engine::GameObject::FindObjectOfType<GameplayLosePanel>();
    ASSERT_NE(lose, nullptr);
    // The component found sits on the continue button, so its parent is the panel root that has to
    // be switched off and on.
    auto& losePanel = lose->GetTransform().Parent()->GetGameObject();
    losePanel.SetActive(false);
    losePanel.SetActive(true);
    // Opening paid 20 and showing it again paid another 20. The balance in soft was read before
    // either, hence 40.
    EXPECT_EQ(Saves::SoftCurrency().Value(), soft + 40);
    lose->OnClick();
    lose->OnClick();
    EXPECT_EQ(restartCount, 1);
}

TEST_F(ResultPanelsTest, TheFirstBossWinOffersTheFreeHammers) {
    Saves::LevelComplete().SetValue(7);
    Open(PanelId::WinGate, 250);
    StepFrames(2);
    auto* logic = Engine::GameObject::FindObjectOfType<WinGateLogic>();
    ASSERT_NE(logic, nullptr);
    EXPECT_TRUE(logic->IsFirstSession());
    // OpenLocation was not set by the test: opening the panel stored it, and that value makes the
    // next boss win an ordinary one.
    EXPECT_EQ(Saves::OpenLocation().Value(), 1);
    // On the first boss win the continue control is invisible and also ignores taps, so the player
    // has to go through the free hammers.
    EXPECT_EQ(logic->_restartBtn->Alpha(), 0.0f);
    EXPECT_FALSE(logic->_restartBtn->BlocksRaycasts());
    EXPECT_TRUE(logic->_firstSession->GetGameObject().ActiveSelf());
    EXPECT_FALSE(logic->_addRewardedHammersButton->GetGameObject().ActiveSelf());
    // The free button pays the gate's amount at once and the panel leads on 1.8 s later.
    auto* gate = logic->_bonusGateWin.Get();
    StepSeconds(0.2f);  // the gate opens 0.1 s after the panel
    ASSERT_TRUE(Driver().StepUntil([&] { return gate->GetX() == 2; }, 200));
    gate->OnClickStopArrow();
    StepSeconds(0.8f);
    EXPECT_EQ(Saves::HardCurrency().Value(), 2 + 2);  // 2 x 2 - 2 on top of the 2 paid
    EXPECT_FALSE(gate->_menuSubGame->ActiveSelf());
    // Checked between the payment and the end of the closing wait, to show that the reward alone
    // does not yet restart the game.
    EXPECT_EQ(restartCount, 0);
    StepSeconds(2.0f);
    EXPECT_EQ(restartCount, 1);
    // Leaving the panel counted this boss win, which raises the hammers of the next one from 2 to
    // 4.
    EXPECT_EQ(Saves::LevelBossHammer().Value(), 1);

    // A later boss win shows the normal controls.
    Engine::Object::Destroy(&logic->GetGameObject());
    StepFrame();
    Open(PanelId::WinGate, 250);
    StepFrames(2);
    logic = Engine::GameObject::FindObjectOfType<WinGateLogic>();
    ASSERT_NE(logic, nullptr);
    EXPECT_FALSE(logic->IsFirstSession());
    EXPECT_EQ(logic->_restartBtn->Alpha(), 1.0f);
    EXPECT_TRUE(logic->_addRewardedHammersButton->GetGameObject().ActiveSelf());
}

TEST_F(ResultPanelsTest, ContinuingDuringTheClosingWaitLeadsOnOnce) {
    Saves::LevelComplete().SetValue(7);
    // Makes this an ordinary boss win, so the continue control can be pressed during the wait.
    Saves::OpenLocation().SetValue(1);
    Saves::ForceRewardedAds().SetValue(1);
    Open(PanelId::WinGate, 250);
    StepFrames(2);
    auto* logic = Engine::GameObject::FindObjectOfType<WinGateLogic>();
    ASSERT_NE(logic, nullptr);
    StepSeconds(0.2f);
    // The arrow is stopped wherever it is, since the multiplier does not matter for what is
    // checked.
    logic->_bonusGateWin->OnClickStopArrow();
    StepSeconds(1.0f);  // rewarded; the closing wait runs
    logic->_gameplayWinPanel->OnClick();
    EXPECT_EQ(restartCount, 1);
    EXPECT_EQ(Saves::LevelBossHammer().Value(), 1);  // counted by the continue press
    // Long enough for the closing wait to run out after the press; neither the restart nor the
    // boss win may be counted again.
    StepSeconds(2.0f);
    EXPECT_EQ(restartCount, 1);
    EXPECT_EQ(Saves::LevelBossHammer().Value(), 1);
}

}  // namespace

namespace {

// Adds the gift and the tried skin to the panel stack of the base fixture. Player_1 is worn at the
// start, which makes Player_2 the skin that is offered.
class GiftAndTrySkinTest : public ResultPanelsTest {
protected:
    void SetUp() override {
        ResultPanelsTest::SetUp();
        Saves::ForceRewardedAds().SetValue(1);  // every video pays at once
        Saves::SelectedStoreItem().SetValue("Player_1");
    }
    template <class T>
    static T& Find() {
        // The flag includes inactive objects, as many of these buttons start hidden. EXPECT is
        // used because ASSERT cannot stand in a function that returns a value.
        T* found = Engine::GameObject::FindObjectOfType<T>(true);
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // The win panel after the win that fills the bar (step 20 from 80).
    GiftPanelController& FullGift() {
        // 80 plus the step of 20 gives exactly 100, a full bar. The wait then lets the bar finish
        // filling, so the gift's buttons are in place when the controller is returned.
        Saves::GiftProgress().SetValue(80.0f);
        Open(PanelId::WinPanel, 40);
        StepSeconds(1.5f);
        return *Find<WinGameLogic>()._giftPanelController;
    }
    // The offer on the second level's start panel, tried: the level starts with Player_2.
    void TrySkin() {
        // One completed level means the player is about to start the second.
        Saves::LevelComplete().SetValue(1);
        Modules::UI::UI::Instance()->Open(int(PanelId::StartPanel));
        StepFrame();
        auto& offer = Find<OpenTryNewSkin>();
        ASSERT_TRUE(offer.GetGameObject().ActiveInHierarchy());
        ASSERT_TRUE(offer.Skin);
        EXPECT_EQ(offer.Skin->Id(), "Player_2");
        // The events are noted by name in the order they arrive, because that order is checked and
        // not just their number. The subscriptions end with this helper.
        std::vector<std::string> raised;
        Engine::Subscriptions subs;
        subs += GameEvents::OnPauseGame.Subscribe([&] { raised.push_back("pause"); });
        subs += GameEvents::OnGameStart.Subscribe([&] { raised.push_back("start"); });
        subs += GameEvents::OnUnPauseGame.Subscribe([&] { raised.push_back("unpause"); });
        subs += GameEvents::OnGameStartTrySkin.Subscribe([&] { raised.push_back("try"); });
        offer.OnClick();
        auto& panel = Find<TrySkinLogic>();
        EXPECT_TRUE(panel.GetGameObject().ActiveSelf());
        Find<TrySkinReceiveButton>().ClickHandler();
        // During a try the two saves swap roles: SelectedStoreItem holds the tried skin, which is
        // worn, and SelectedTrySkinItem keeps the earlier one to return to.
        EXPECT_EQ(Saves::SelectedTrySkinItem().Value(), "Player_1");
        EXPECT_EQ(Saves::SelectedStoreItem().Value(), "Player_2");
        EXPECT_FALSE(offer.GetGameObject().ActiveSelf());  // a try started
        StepSeconds(1.4f);
        EXPECT_EQ(raised, (std::vector<std::string>{"pause", "start", "unpause", "try"}));
        EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
        // The runner win routes a tried skin to the keep panel.
        Modules::UI::DataProvider fromBoss{false};
        // The payload false says the win did not come from a boss, which decides the panel that
        // follows the keep panel.
        Modules::UI::UI::Instance()->Open(int(PanelId::TryNewSkinBuy), &fromBoss);
        StepFrame();
    }
    int CurrentPanel() const { return Modules::UI::UI::Instance()->CurrentPanelId(); }
};

TEST_F(GiftAndTrySkinTest, AFullGiftOpensWithTheSkinAndLeavesOnce) {
    auto& gift = FullGift();
    ASSERT_TRUE(gift._openGiftButton);
    EXPECT_TRUE(gift._openGiftButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(Saves::GiftFirstComplete().Value(), 1);
    EXPECT_EQ(Saves::GiftSkinId().Value(), "Player_2");
    const int soft = Saves::SoftCurrency().Value();
    gift._openGiftButton->OpenGift();
    EXPECT_FALSE(Saves::StoreItem(*gift.Skin()).IsLocked());
    EXPECT_EQ(Saves::SelectedStoreItem().Value(), "Player_2");
    EXPECT_FLOAT_EQ(Saves::GiftProgress().Value(), 0.0f);
    EXPECT_EQ(Saves::GiftSkinId().Value(), "");
    EXPECT_FALSE(gift._openGiftButton->GetGameObject().ActiveSelf());
    StepSeconds(3.0f);  // the hand-over, then the win panel counts the gift's coins and leads on
    EXPECT_EQ(Saves::SoftCurrency().Value(), soft);  // a skin gift pays no coins
    EXPECT_EQ(restartCount, 1);
    // A late success of the interstitial after the panel has already left must not lead on again.
    gift._giftWinRefuseButton->OnInterSuccess();
    EXPECT_EQ(restartCount, 1);
}

TEST_F(GiftAndTrySkinTest, ADeclinedGiftComesLastAndLeavesOnce) {
    auto& gift = FullGift();
    ASSERT_TRUE(gift._giftWinRefuseButton);
    gift._giftWinRefuseButton->ClickHandler();
    // The declined skin is remembered as the last one, so that it is offered after the others; it
    // stays locked and the bar starts again from 0.
    EXPECT_EQ(Saves::GiftLastId().Value(), "Player_2");
    EXPECT_EQ(Saves::GiftSkinId().Value(), "");
    EXPECT_FLOAT_EQ(Saves::GiftProgress().Value(), 0.0f);
    EXPECT_TRUE(Saves::StoreItem(*gift.Skin()).IsLocked());
    EXPECT_EQ(restartCount, 1);
    EXPECT_TRUE(gift.IsExit());
    // The panel's own close after a late gift, and a second tap: no second restart.
    gift._giftWinRefuseButton->ClickHandler();
    gift._openGiftButton->ActionOpen();
    StepSeconds(2.0f);
    EXPECT_EQ(restartCount, 1);
}

TEST_F(GiftAndTrySkinTest, ATriedSkinKeptStaysWornAndTheWinPanelFollows) {
    TrySkin();
    ASSERT_EQ(CurrentPanel(), int(PanelId::TryNewSkinBuy));
    auto& refuse = Find<TrySkinBuyRefuse>();
    // Refusal is the state before the player chooses anything.
    EXPECT_TRUE(refuse.isRejected);
    // Set to a value other than 0 so that the reset by keeping the skin can be seen.
    Saves::LevelTrySkin().SetValue(4);
    Find<TrySkinBuyReceiveButton>().ClickHandler();
    EXPECT_FALSE(Modules::Saves::StoreItemPrefs("Player_2", true).IsLocked());
    EXPECT_EQ(Saves::SelectedStoreItem().Value(), "Player_2");
    EXPECT_EQ(Saves::SelectedTrySkinItem().Value(), "");
    EXPECT_EQ(Saves::LevelTrySkin().Value(), 0);
    // The refuse button disappears when the skin is kept and returns about a second later as
    // "Continue".
    EXPECT_FALSE(refuse.GetGameObject().ActiveSelf());
    StepSeconds(1.1f);
    EXPECT_TRUE(refuse.GetGameObject().ActiveSelf());  // "Continue"
    EXPECT_TRUE(refuse._goTextContinue->ActiveSelf());
    EXPECT_EQ(CurrentPanel(), int(PanelId::TryNewSkinBuy));
    // Together with the 1.1 s above this makes 2.1 s, just past the 2 s of _keepSkinDuration, so
    // the next panel is open.
    StepSeconds(1.0f);
    EXPECT_EQ(CurrentPanel(), int(PanelId::WinPanel));
    const int soft = Saves::SoftCurrency().Value();
    refuse.ClickHandler();  // a late continue opens nothing more
    StepFrame();
    EXPECT_EQ(Saves::SoftCurrency().Value(), soft);
    EXPECT_EQ(Saves::SelectedStoreItem().Value(), "Player_2");
}

// The keep panel's next panel: the win panel after a runner win; after a boss
// win the win panel only when this level's gift step (by "more than 5 wins")
// completes the bar, else the boss gate.
TEST_F(GiftAndTrySkinTest, TheKeepPanelLeadsToTheWinPanelOrTheBossGate) {
    // A step of 17 differs from the first step of 20, which tells the two apart. At 5 wins, 80 +
    // 20 = 100 fills the bar and leads to the win panel. At 6 wins, 80 + 17 = 97 does not and the
    // gate follows, while 83 + 17 = 100 fills it.
    JolvoManager::GameSettingsManager::Instance()->GameSettings()->SetGiftProgressDelta(17);
    struct Case {
        bool boss;
        int levelComplete;
        float progress;
        PanelId next;
    } cases[] = {
        {false, 4, 0, PanelId::WinPanel}, {true, 4, 0, PanelId::WinGate},   {true, 5, 80, PanelId::WinPanel},
        {true, 6, 80, PanelId::WinGate},  {true, 6, 83, PanelId::WinPanel},
    };
    for (const auto& c : cases) {
        // Puts the saves into the state of a running try directly, without going through the start
        // panel.
        Saves::SelectedStoreItem().SetValue("Player_2");
        Saves::SelectedTrySkinItem().SetValue("Player_1");
        Saves::LevelComplete().SetValue(c.levelComplete);
        Saves::GiftProgress().SetValue(c.progress);
        Modules::UI::DataProvider fromBoss{c.boss};
        Modules::UI::UI::Instance()->Open(int(PanelId::TryNewSkinBuy), &fromBoss);
        StepFrame();
        // Refusing leads on at once, so the next panel can be checked without waiting out the keep
        // time.
        Find<TrySkinBuyRefuse>().ClickHandler();
        EXPECT_EQ(CurrentPanel(), int(c.next)) << c.boss << " " << c.levelComplete << " " << c.progress;
        EXPECT_EQ(Saves::SelectedStoreItem().Value(), "Player_1");
        StepFrame();
    }
}

// Keeping a tried skin the store does not hold: nothing is unlocked, a
// warning says so, and the panel still moves on.
TEST_F(GiftAndTrySkinTest, KeepingASkinTheStoreLacksUnlocksNothing) {
    Saves::SelectedStoreItem().SetValue("Gone");
    Saves::SelectedTrySkinItem().SetValue("Player_1");
    Modules::UI::DataProvider fromBoss{false};
    Modules::UI::UI::Instance()->Open(int(PanelId::TryNewSkinBuy), &fromBoss);
    StepFrame();
    // Capture starts just before the click, so warnings from opening the panel are not counted.
    Engine::Testing::LogCapture log;
    Find<TrySkinBuyReceiveButton>().ClickHandler();
    EXPECT_EQ(log.CountAtLeast(Engine::LogLevel::Warning), 1);
    EXPECT_TRUE(Modules::Saves::StoreItemPrefs("Player_2", true).IsLocked());
    EXPECT_EQ(Saves::SelectedTrySkinItem().Value(), "");
    // Longer than the 2 s between keeping and the next panel: the missing skin does not hold the
    // panel back.
    StepSeconds(2.2f);
    EXPECT_EQ(CurrentPanel(), int(PanelId::WinPanel));
}

TEST_F(GiftAndTrySkinTest, ATriedSkinRefusedIsGivenBackAtOnce) {
    TrySkin();
    auto& refuse = Find<TrySkinBuyRefuse>();
    refuse.ClickHandler();
    EXPECT_EQ(Saves::SelectedStoreItem().Value(), "Player_1");
    EXPECT_EQ(Saves::SelectedTrySkinItem().Value(), "");
    EXPECT_TRUE(Modules::Saves::StoreItemPrefs("Player_2", true).IsLocked());
    EXPECT_EQ(CurrentPanel(), int(PanelId::WinPanel));
    // Gives the win panel a frame to pay before the balance is read, so a later change could come
    // just from the second tap.
    StepFrame();
    const int soft = Saves::SoftCurrency().Value();
    refuse.ClickHandler();  // a second tap pays no second win
    StepFrames(3);
    EXPECT_EQ(Saves::SoftCurrency().Value(), soft);
}

}  // namespace
