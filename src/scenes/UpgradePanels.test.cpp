// The upgrades as the game scene builds them: the start panel's two buttons,
// and the finish-upgrade panel the hub opens after a won finish, free the
// first time and for a video afterwards, leading on to the win panel.
#include <gtest/gtest.h>

#include <string>

#include "core/flow/FlowTestScene.h"
#include "core/flow/GameEvents.h"
#include "core/saves/Saves.h"
#include "core/ui/PanelId.h"
#include "core/ui/UI.h"
#include "duels/FinishUpgradesPanel.h"
#include "duels/UpgradeFinishWell.h"
#include "duels/UpgradeStartUnits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/Panels.h"

using Modules::Saves::Saves;
using Modules::UI::PanelId;

namespace {

class UpgradePanelsTest : public Jolvo::Testing::FlowTestScene {
protected:
    void SetUp() override {
        FlowTestScene::SetUp();
        WriteAsset("Settings/GameSettings", R"({"_startCostUpgrade": 60, "_coeffUpgradeCost": 50,
                                                "_startSecondCostUpgrade": 60, "_coeffSecondUpgradeCost": 50})");
        CreateSettingsManager();
        Jolvo::Scenes::RegisterPanelTemplates();
        Jolvo::Scenes::BuildPanelStack(*Engine::SceneManager::GetActiveScene());
        hub = &Engine::GameObject::Create("GameEvents")->AddComponent<GameEvents>();
        StepFrame();
        ui = Modules::UI::UI::Instance();
        ASSERT_NE(ui, nullptr);
    }
    void TearDown() override {
        GameEvents::CanShowUpgradeOnFinish = nullptr;
        FlowTestScene::TearDown();
    }
    static Engine::Button& ButtonAt(const std::string& path) {
        auto* go = Engine::GameObject::Find(path);
        EXPECT_NE(go, nullptr) << path;
        return *go->GetComponent<Engine::Button>();
    }
    static std::string TextAt(const std::string& path) {
        auto* go = Engine::GameObject::Find(path);
        EXPECT_NE(go, nullptr) << path;
        return go ? go->GetComponent<Engine::Text>()->GetText() : "";
    }
    // A won finish with the finish-upgrade offer switched on from the first level.
    void WinAFinish() {
        Saves::ValueFinishUpgradeConfig().SetValue("boost_1_2");
        Saves::LevelComplete().Add(1);
        GameEvents::OnGameWin.Invoke(10);
        StepFrames(2);
    }
    Modules::UI::UI* ui = nullptr;
    GameEvents* hub = nullptr;
};

TEST_F(UpgradePanelsTest, TheStartPanelSellsBothUpgradesForCoins) {
    Saves::SoftCurrency().SetValue(130);
    ui->Open(int(PanelId::StartPanel));
    StepFrames(2);
    const std::string row = "Canvas/StartPanel/Pumping/";
    auto* start = Engine::GameObject::Find(row + "UpgradeStartUnits");
    ASSERT_NE(start, nullptr);
    ASSERT_NE(start->GetComponent<Jolvek::UpgradeStartUnits>(), nullptr);
    ASSERT_NE(Engine::GameObject::Find(row + "UpgradeFinishWell")->GetComponent<UpgradeFinishWell>(),
              nullptr);
    EXPECT_EQ(TextAt(row + "UpgradeStartUnits/Normal/Cost"), "60");
    EXPECT_EQ(TextAt(row + "UpgradeStartUnits/Level"), "Level 1");
    EXPECT_EQ(TextAt(row + "UpgradeFinishWell/Preview"), "x1.8");

    ButtonAt(row + "UpgradeStartUnits").Press();
    ButtonAt(row + "UpgradeFinishWell").Press();
    EXPECT_EQ(Saves::LevelUpgradePushForce().Value(), 2);
    EXPECT_EQ(Saves::LevelUpgradeWalls().Value(), 2);
    EXPECT_EQ(Saves::SoftCurrency().Value(), 10);
    EXPECT_EQ(TextAt(row + "UpgradeFinishWell/Preview"), "x2.4");
    // Neither is covered now: the dearer (equal prices: the walls) is offered for a video.
    EXPECT_FALSE(ButtonAt(row + "UpgradeStartUnits").Interactable());
    EXPECT_NE(Engine::GameObject::Find(row + "UpgradeFinishWell/Ads"), nullptr);
    EXPECT_EQ(Engine::GameObject::Find(row + "UpgradeStartUnits/Ads"), nullptr);  // inactive
}

TEST_F(UpgradePanelsTest, TheFirstFinishUpgradeIsFreeAndLaterOnesWaitForAVideo) {
    ui->Open(int(PanelId::GamePlayPanel));
    StepFrame();
    WinAFinish();
    ASSERT_EQ(ui->CurrentPanelId(), int(PanelId::FinishUpgrades));
    const std::string panel = "Canvas/FinishUpgrades/Top/";
    EXPECT_NE(Engine::GameObject::Find(panel + "Push/NoAds"), nullptr);
    EXPECT_EQ(Engine::GameObject::Find(panel + "Push/Ads"), nullptr);
    EXPECT_EQ(TextAt(panel + "WallBreak/Level"), "Level 1");
    EXPECT_EQ(Saves::UpgradeShownOnFinishLast().Value(), 1);

    // The free choice: +2 at once, then the effects and back to the win route.
    ButtonAt(panel + "Push").Press();
    EXPECT_EQ(Saves::LevelUpgradePushForce().Value(), 3);
    EXPECT_EQ(Saves::UpgradesMadeOnFinish().Value(), 1);
    EXPECT_EQ(Saves::UpgradeMostRecent().Value(), 1);
    EXPECT_EQ(Engine::GameObject::Find(panel + "Close"), nullptr);
    ButtonAt(panel + "WallBreak").Press();  // closing: a second choice is ignored
    EXPECT_EQ(Saves::LevelUpgradeWalls().Value(), 1);
    StepSeconds(0.5f);
    EXPECT_EQ(ui->CurrentPanelId(), int(PanelId::FinishUpgrades));
    StepSeconds(0.6f);
    EXPECT_EQ(ui->CurrentPanelId(), int(PanelId::WinPanel));

    // Three wins later (past the count, no boss level) the offer needs videos
    // for both choices: none here, so the hub goes on.
    ui->Open(int(PanelId::GamePlayPanel));
    Saves::LevelComplete().Add(2);
    WinAFinish();
    EXPECT_EQ(ui->CurrentPanelId(), int(PanelId::WinPanel));
}

TEST_F(UpgradePanelsTest, ALaterFinishOfferWithoutAVideoStaysOpenUntilClosed) {
    Saves::UpgradesMadeOnFinish().SetValue(1);
    ui->Open(int(PanelId::GamePlayPanel));
    StepFrame();
    auto shown = ui->OpenAndWaitClose(int(PanelId::FinishUpgrades));
    StepFrames(2);
    const std::string panel = "Canvas/FinishUpgrades/Top/";
    EXPECT_NE(Engine::GameObject::Find(panel + "WallBreak/Ads"), nullptr);
    EXPECT_EQ(Engine::GameObject::Find(panel + "WallBreak/NoAds"), nullptr);
    ButtonAt(panel + "WallBreak").Press();
    StepSeconds(2.0f);
    EXPECT_EQ(Saves::LevelUpgradeWalls().Value(), 1);
    EXPECT_EQ(ui->CurrentPanelId(), int(PanelId::FinishUpgrades));
    ButtonAt(panel + "Close").Press();
    StepFrames(2);
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_EQ(ui->CurrentPanelId(), int(PanelId::GamePlayPanel));
    EXPECT_EQ(Saves::UpgradesMadeOnFinish().Value(), 1);
}

}  // namespace
