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
#include "core/ui/DataProvider.h"
#include "core/ui/Panel.h"
#include "core/ui/PanelId.h"
#include "core/ui/UI.h"
#include "duels/BonusGateWin.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "scenes/Panels.h"

using Modules::Saves::Saves;
using Modules::UI::PanelId;

namespace {

class ResultPanelsTest : public Jolvo::Testing::FlowTestScene {
protected:
    void SetUp() override {
        FlowTestScene::SetUp();
        WriteAsset("Settings/GameSettings",
                   R"({"_baseCoinFinish": 10, "_defaultBossCoin": 100, "_coeffBoss": 0.2,
                       "_giftProgressDelta": 20, "_giftProgressDeltaFirst": 20})");
        WriteAsset("Scenes/ResultPanels", R"({"_loseCoins": 20, "_bonusX": [2, 5, 3],
                                              "_gateMarkers": [60, 20, -20], "_gateBound": 60, "_gateSpeed": 1})");
        CreateSettingsManager();
        Jolvo::Scenes::RegisterPanelTemplates();
        Jolvo::Scenes::BuildPanelStack(*Engine::SceneManager::GetActiveScene());
        StepFrame();
        restarts = GameEvents::OnRestartGame.Subscribe([this] { ++restartCount; });
    }
    void Open(PanelId id, int coins) {
        Modules::UI::DataProvider data{coins};
        Modules::UI::UI::Instance()->Open(int(id), &data);
    }
    static std::string Money(Engine::Component& panel) {
        for (auto* text : panel.GetComponentsInChildren<Engine::Text>(true))
            if (text->GetGameObject().Name() == "Money") return text->GetText();
        return "";
    }
    Engine::Subscription restarts;
    int restartCount = 0;
};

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
    auto stopGateOnX5 = [this] {
        auto* gate = Engine::GameObject::FindObjectOfType<Jolvek::BonusGateWin>();
        ASSERT_NE(gate, nullptr);
        StepSeconds(0.2f);  // the gate opens 0.1 s after the panel
        ASSERT_TRUE(Driver().StepUntil([&] { return gate->GetX() == 5; }, 200));
        gate->OnClickStopArrow();
        StepSeconds(0.8f);  // the blink, then the forced reward

        StepSeconds(0.6f);  // the count-up
    };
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
        const int soft = Saves::SoftCurrency().Value(), hard = Saves::HardCurrency().Value();
        Open(c.panel, c.payload);
        StepFrames(3);
        if (c.play) c.play();
        EXPECT_EQ(Saves::SoftCurrency().Value() - soft, c.coins);
        EXPECT_EQ(Saves::HardCurrency().Value() - hard, c.hammers);
        auto* panel = Engine::GameObject::FindObjectOfType<Modules::UI::Panel>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->Id(), int(c.panel));
        EXPECT_EQ(Money(*panel), c.money);
        Engine::Object::Destroy(&panel->GetGameObject());  // the next result comes with a new scene
        StepFrame();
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
    EXPECT_EQ(button->RewardedCoinsForButton(), 150);
    EXPECT_EQ(button->RewardedCoins(), 100);
    EXPECT_TRUE(logic->InterstitialCompleted());  // no ad gate: no interstitial, the bar animates at once
    EXPECT_FLOAT_EQ(Saves::GiftProgress().Value(), 20.0f);
    EXPECT_TRUE(button->GetGameObject().ActiveSelf());  // the bar is not full: the multiplier shows
    auto* next = logic->GetComponentInChildren<CompleteProjectCoverTemplate::GameplayWinPanel>();
    ASSERT_NE(next, nullptr);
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
    EXPECT_EQ(soft, 100);
    EXPECT_EQ(hard, 2);
    logic->GetGameObject().SetActive(false);
    logic->GetGameObject().SetActive(true);
    EXPECT_EQ(Saves::SoftCurrency().Value(), soft);
    EXPECT_EQ(Saves::HardCurrency().Value(), hard);

    // The lose panel pays each time it is shown.
    Open(PanelId::LosePanel, 0);
    StepFrame();
    auto* lose = Engine::GameObject::FindObjectOfType<GameplayLosePanel>();
    ASSERT_NE(lose, nullptr);
    auto& losePanel = lose->GetTransform().Parent()->GetGameObject();
    losePanel.SetActive(false);
    losePanel.SetActive(true);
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
    EXPECT_EQ(Saves::OpenLocation().Value(), 1);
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
    EXPECT_EQ(restartCount, 0);
    StepSeconds(2.0f);
    EXPECT_EQ(restartCount, 1);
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
    Saves::OpenLocation().SetValue(1);
    Saves::ForceRewardedAds().SetValue(1);
    Open(PanelId::WinGate, 250);
    StepFrames(2);
    auto* logic = Engine::GameObject::FindObjectOfType<WinGateLogic>();
    ASSERT_NE(logic, nullptr);
    StepSeconds(0.2f);
    logic->_bonusGateWin->OnClickStopArrow();
    StepSeconds(1.0f);  // rewarded; the closing wait runs
    logic->_gameplayWinPanel->OnClick();
    EXPECT_EQ(restartCount, 1);
    EXPECT_EQ(Saves::LevelBossHammer().Value(), 1);  // counted by the continue press
    StepSeconds(2.0f);
    EXPECT_EQ(restartCount, 1);
    EXPECT_EQ(Saves::LevelBossHammer().Value(), 1);
}

}  // namespace
