// The shipped boss finishes and duel panel: the palm duel's finish sets its
// fighters up on the line's event and, once the panel opens, runs the duel
// on the aiming ring; three shots near the ring's centre fell the boss for 250
// coins.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "core/flow/GameEvents.h"
#include "core/saves/Saves.h"
#include "core/saves/SavesTestStore.h"
#include "duels/AimController.h"
#include "duels/FightJolvekPanel.h"
#include "duels/FightJolvekSystem.h"
#include "duels/JolvekEnemy.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Templates.h"
#include "engine/testing/UiTestScene.h"
#include "runner/skins/SelectedSkin.h"
#include "scenes/DuelPanels.h"
#include "scenes/LevelTemplates.h"
#include "scenes/Scenes.h"

namespace {

class BossFinishTemplatesTest : public Modules::Saves::SavesTestStore {
protected:
    void TearDown() override {
        SelectedSkin::Reset();
        SavesTestStore::TearDown();
    }
    void SetUp() override {
        SavesTestStore::SetUp();
        const char* dir = std::getenv("JOLVO_CONTENT_DIR");
        Engine::Application::SetContentPath(dir ? dir : "content");
        Jolvo::Scenes::RegisterAll();
    }
};

TEST_F(BossFinishTemplatesTest, ThePalmDuelIsWonWithShotsAtTheRing) {
    Modules::Saves::Saves::SelectedStoreItem().SetValue("Skin_Default");
    SelectedSkin::Set("Skin_Default");  // the game scene's default skin: the player fighter wears it
    const auto& finishes = Jolvo::Scenes::LevelTemplates::FinishTemplates();
    Engine::Runtime::BeginConstruction();
    auto& canvas = Engine::Testing::MakeCanvas();
    Engine::GameObject* panelObject =
        Engine::Instantiate(Jolvo::Scenes::FIGHT_JOLVEK_PANEL_TEMPLATE, &canvas);
    Engine::GameObject* finish = Engine::Instantiate(finishes[2]);
    Engine::Runtime::EndConstruction();
    ASSERT_TRUE(panelObject && finish);
    auto* duel = finish->GetComponent<FightJolvekSystem>();
    ASSERT_NE(duel, nullptr);
    EXPECT_TRUE(duel->IsPalm());
    StepSeconds(0.5f);  // the skins load
    int coins = 0;
    auto win = GameEvents::OnGameGateWin.Subscribe([&](int c) { coins = c; });
    GameEvents::OnFinishGame.Invoke();
    GameEvents::OnFightJolvekStart.Invoke();

    AimController* aim = FightJolvekPanel::Instance()->GetAimGate();
    ASSERT_NE(aim, nullptr);
    ASSERT_NE(aim->_aimTransform.Get(), nullptr);
    auto aligned = [&](int axis) {
        Engine::Vector3 cross = aim->_aimTransform->Position(), ring = aim->_ringTransform->Position();
        return std::fabs(axis == 0 ? cross.x - ring.x : cross.y - ring.y) < 20.0f;
    };
    for (int frame = 0; frame < 3000 && coins == 0; ++frame) {
        const AimFightState state = aim->GetAimFightState();

        if ((state == AimFightState::Horizontal && aligned(0)) ||
            (state == AimFightState::Vertical && aligned(1)))
            Engine::Testing::Tap(Driver(), {540.0f, 960.0f});
        else
            StepFrame();
    }
    EXPECT_EQ(coins, 250);
    EXPECT_TRUE(duel->IsComplete());
    EXPECT_EQ(Modules::Saves::Saves::LevelComplete().Value(), 1);
    // Each shot near the centre strikes for about half of the boss's health.
    int strikes = 0;
    for (const auto& line : Driver().TraceOf("duel"))
        if (line.value("event", "") == "strike" && line.value("side", "") == "player") {
            ++strikes;
            EXPECT_GE(line.value("damage", 0.0), 0.4 * duel->_jolvekEnemy->GetMaxHP());
        }
    EXPECT_EQ(strikes, 3);  // 0.55 of the boss's health at best: three shots
}

}  // namespace
