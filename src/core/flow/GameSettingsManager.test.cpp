/*
 * Checks the settings manager's reaction to saved values, separating what happens on creation from
 * what waits for the first frame. Lookups are then tried against the store and level lists of the
 * test content.
 */
#include "core/flow/GameSettingsManager.h"

#include <gtest/gtest.h>

#include "core/flow/FlowTestScene.h"
#include "core/saves/Saves.h"

using JolvoManager::GameSettingsManager;
using Modules::Saves::Saves;

namespace {

class GameSettingsManagerTest : public Jolvo::Testing::FlowTestScene {};

TEST_F(GameSettingsManagerTest, TheRateUsLevelFollowsTheRemoteText) {
    // Text that is not a number gives level 3, and so does 99999999999 below, which is too large
    // for a 32-bit int.
    Saves::ValueRateUs().SetValue("often");
    auto& m = CreateSettingsManager();
    StepFrame();
    EXPECT_EQ(m.GameSettings()->NumberLevelRateUs(), 3);
    Saves::ValueRateUs().SetValue("7");
    EXPECT_EQ(m.GameSettings()->NumberLevelRateUs(), 7);  // applied at once
    Saves::ValueRateUs().SetValue("99999999999");
    EXPECT_EQ(m.GameSettings()->NumberLevelRateUs(), 3);
}

TEST_F(GameSettingsManagerTest, CreationSetsTheInterstitialLevelAndTheFirstFrameCommitsATriedSkin) {
    Saves::InterstitialAdsPlacementLevel().SetValue("int_after_lvl_2");
    Saves::SelectedStoreItem().SetValue("Player_1");
    Saves::SelectedTrySkinItem().SetValue("Player_2");
    auto& m = CreateSettingsManager();
    // No frame has run yet: the ad level is already set, while the tried skin is still waiting.
    EXPECT_EQ(m.GameSettings()->AdsWatchLevel(), 2);
    EXPECT_EQ(Saves::SelectedStoreItem().Value(), "Player_1");
    StepFrame();
    EXPECT_EQ(Saves::SelectedStoreItem().Value(), "Player_2");
    EXPECT_EQ(Saves::SelectedTrySkinItem().Value(), "");
}

TEST_F(GameSettingsManagerTest, StoreLookupsAndSwitchedSettings) {
    // The lists differ in length, so the size alone tells which one is in use.
    WriteLevelList(2);
    WriteLevelList(1, "Settings/LevelSettingsEasier");
    auto& m = CreateSettingsManager();
    ASSERT_NE(m.GetItem("Player_2"), nullptr);
    EXPECT_TRUE(m.GetItem("Player_2")->IsLocked());
    // The lookup is case-sensitive.
    EXPECT_FALSE(m.HasItemInStore("player_2"));
    EXPECT_EQ(m.LevelSettings()->levels.size(), 2u);
    // The same manager switches lists at once, without a new frame.
    Saves::EasierLevels().SetValue(true);
    EXPECT_EQ(m.LevelSettings()->levels.size(), 1u);
    m.OpenAllItemsInStore();
    EXPECT_FALSE(Saves::StoreItem(*m.GetItem("Player_2")).IsLocked());
}

}  // namespace
