// The video upgrades as the game scene builds them, with the kit's scripted
// mediation behind the ad gate: the start panel's video offer and the
// finish-upgrade panel's paid choices grant only after a watched video.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/flow/GameEvents.h"
#include "core/saves/Saves.h"
#include "core/ui/PanelId.h"
#include "core/ui/UI.h"
#include "duels/FinishUpgradesPanel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "rewards/RewardedAdsAbilityControl.h"
#include "scenes/Panels.h"
#include "services/AdGateTestFixture.h"

using Modules::Saves::Saves;
using Modules::UI::PanelId;

namespace {

class RewardedUpgradesTest : public Jolvo::Testing::AdGateTest {
protected:
    void SetUp() override {
        AdGateTest::SetUp();
        auto file = std::filesystem::path(_content.Path()) / "assets" / "Settings" / "GameSettings.json";
        std::ofstream(file) << R"({"_startCostUpgrade": 60, "_coeffUpgradeCost": 50,
                                   "_startSecondCostUpgrade": 60, "_coeffSecondUpgradeCost": 50})";
        Start();
        Jolvo::Scenes::RegisterPanelTemplates();
        Jolvo::Scenes::BuildPanelStack(*Engine::SceneManager::GetActiveScene());
        StepFrame();
        ui = Modules::UI::UI::Instance();
        ASSERT_NE(ui, nullptr);
    }
    void TearDown() override {
        GameEvents::CanShowUpgradeOnFinish = nullptr;
        AdGateTest::TearDown();
    }
    static Engine::Button& ButtonAt(const std::string& path) {
        auto* go = Engine::GameObject::Find(path);
        EXPECT_NE(go, nullptr) << path;
        return *go->GetComponent<Engine::Button>();
    }
    Modules::UI::UI* ui = nullptr;
};

TEST_F(RewardedUpgradesTest, TheStartPanelsVideoOfferGrantsAfterAWatchedVideo) {
    ui->Open(int(PanelId::StartPanel));
    StepFrames(3);
    // No coins: both short, equal prices: the walls are offered.
    const std::string ads = "Canvas/StartPanel/Pumping/UpgradeFinishWell/Ads";
    ASSERT_NE(Engine::GameObject::Find(ads), nullptr);
    EXPECT_EQ(Engine::GameObject::Find(ads)->GetComponent<RewardedAdsAbilityControl>()->_placement,
              "skill_distance_upgrade");
    EXPECT_FALSE(ButtonAt(ads).Interactable());  // no video ready yet

    LoadRewarded();
    StepFrames(RewardedAdsAbilityControl::SkipUpdates + 1);
    ASSERT_TRUE(ButtonAt(ads).Interactable());
    ButtonAt(ads).Press();
    WatchRewarded(false);
    EXPECT_EQ(Saves::LevelUpgradeWalls().Value(), 1);  // closed early: nothing

    StepSeconds(1.0f);  // the press's block
    LoadRewarded();
    StepFrames(RewardedAdsAbilityControl::SkipUpdates + 1);
    ButtonAt(ads).Press();
    WatchRewarded(true);
    EXPECT_EQ(Saves::LevelUpgradeWalls().Value(), 2);
    EXPECT_EQ(Saves::SoftCurrency().Value(), 0);
    EXPECT_EQ(Saves::DidUpgradeThisLevel().Value(), 2);
    EXPECT_EQ(Engine::GameObject::Find(ads), nullptr);  // one video upgrade a level
}

TEST_F(RewardedUpgradesTest, ALaterFinishUpgradeIsPaidByAVideoOfTheChosenPlacement) {
    Saves::UpgradesMadeOnFinish().SetValue(1);
    Saves::LevelComplete().SetValue(5);
    ui->Open(int(PanelId::GamePlayPanel));
    StepFrame();
    auto shown = ui->OpenAndWaitClose(int(PanelId::FinishUpgrades));
    StepFrames(2);
    const std::string top = "Canvas/FinishUpgrades/Top/";

    LoadRewarded();
    ButtonAt(top + "WallBreak").Press();
    WatchRewarded(false);
    EXPECT_EQ(Saves::LevelUpgradeWalls().Value(), 1);
    EXPECT_EQ(ui->CurrentPanelId(), int(PanelId::FinishUpgrades));

    StepSeconds(0.5f);  // past a second since that request
    LoadRewarded();
    ButtonAt(top + "Push").Press();
    ButtonAt(top + "WallBreak").Press();  // within a second of the request: ignored
    WatchRewarded(true);
    EXPECT_EQ(Saves::LevelUpgradePushForce().Value(), 3);
    EXPECT_EQ(Saves::LevelUpgradeWalls().Value(), 1);
    EXPECT_EQ(Saves::UpgradesMadeOnFinish().Value(), 2);
    EXPECT_EQ(Saves::UpgradeMostRecent().Value(), 5);
    auto* panel = Engine::GameObject::FindObjectOfType<FinishUpgradesPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->FxDelay(), FinishUpgradesPanel::FX_DELAY_AFTER_VIDEO);
    StepSeconds(1.7f);  // 0.6 s before the effects, then the panel's 1 s
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_EQ(ui->CurrentPanelId(), int(PanelId::GamePlayPanel));
}

}  // namespace
