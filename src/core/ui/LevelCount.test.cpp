/*
 * Checks two objects that depend on the saved number of levels won. The level label reads it only
 * on enabling, while the gate also reacts to changes when its object is hidden.
 */
#include "core/ui/LevelCount.h"

#include <gtest/gtest.h>

#include "core/saves/Saves.h"
#include "core/saves/SavesTestStore.h"
#include "core/ui/ProgressLevelDisabler.h"
#include "engine/scene/GameObject.h"

using Modules::Saves::Saves;

namespace {

class LevelLabels : public Modules::Saves::SavesTestStore {};

TEST_F(LevelLabels, LabelShowsTheNextLevelWhenEnabledOnly) {
    Saves::LevelComplete().SetValue(4);
    auto* go = Engine::GameObject::Create("Label");
    // Inactive until the text and translation are set, since OnEnable writes the label at once.
    go->SetActive(false);
    auto& text = go->AddComponent<Engine::Text>();
    auto& count = go->AddComponent<LevelCount>();
    count._textLevel = &text;
    count._levelTranslation = Engine::LocalizedString("Level {0}");
    go->SetActive(true);
    // Four wins give level 4 + 1 = 5, in capitals because _isUpperCase is true by default.
    EXPECT_EQ(text.GetText(), "LEVEL 5");
    Saves::LevelComplete().SetValue(5);  // not followed
    EXPECT_EQ(text.GetText(), "LEVEL 5");
    count._isUpperCase = false;
    // Switching off and on runs OnEnable again, which picks up both the fifth win and the new case
    // setting.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(text.GetText(), "Level 6");
}

TEST_F(LevelLabels, GateShowsFromItsLevelAndNeverHidesAgain) {
    Saves::LevelComplete().SetValue(1);
    auto* go = Engine::GameObject::Create("Gym");
    go->AddComponent<Trosmel::ProgressLevelDisabler>()._numLevelEnable = 3;
    StepFrame();
    EXPECT_FALSE(go->ActiveSelf());
    // Two wins are one short of the gate's 3, so it stays hidden; the third win shows it without
    // another frame.
    Saves::LevelComplete().SetValue(2);
    EXPECT_FALSE(go->ActiveSelf());
    Saves::LevelComplete().SetValue(3);
    EXPECT_TRUE(go->ActiveSelf());
    // Falling back below the gate's level must not hide an object already shown.
    Saves::LevelComplete().SetValue(0);
    EXPECT_TRUE(go->ActiveSelf());
}

}  // namespace
