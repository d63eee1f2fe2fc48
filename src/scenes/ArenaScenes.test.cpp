// The shipped arena scenes, from a saved battle record: a whole duel won on
// the power gate and one lost on the aiming ring (league points, coins, the
// way back to the game scene), and a tap on the gate in the scene's first frame.
#include "scenes/ArenaScenes.h"
#include "services/EventsAnalytics.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "core/flow/GameplayWinPanel.h"
#include "core/flow/WinGateLogic.h"
#include "core/saves/Saves.h"
#include "core/saves/SavesTestStore.h"
#include "core/saves/Serializer.h"
#include "duels/AimController.h"
#include "duels/BattleInfoScene.h"
#include "duels/FightGate.h"
#include "duels/FightJolvekMiniGameSystem.h"
#include "duels/FightJolvekPanel.h"
#include "duels/InfoHeroDashboardPanel.h"
#include "duels/MiniGameLose.h"
#include "duels/MiniGameWin.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/UiTestScene.h"
#include "runner/skins/SelectedSkin.h"
#include "scenes/Scenes.h"

using Modules::Saves::Saves;

namespace {

// The middle of the 1080 x 1920 layout, where a tap counts for the gate as well as for the aiming
// ring.
constexpr Engine::Vector2 CENTRE{540.0f, 960.0f};

// Runs the arenas on the shipped content with a test save store. A test enters an arena with a
// chosen opponent, lets Fight tap through the duel and then checks the screens and the saves.
class ShippedArenaTest : public Modules::Saves::SavesTestStore {
protected:
    // The order counts: the store comes first because saves are written below, and the content
    // path is set before RegisterAll because registering a boss finish already loads its settings.
    void SetUp() override {
        SavesTestStore::SetUp();
        const char* dir = std::getenv("JOLVO_CONTENT_DIR");
        Engine::Application::SetContentPath(dir ? dir : "content");
        Jolvo::Scenes::RegisterAll();
        Saves::SelectedStoreItem().SetValue("Skin_Default");
        SelectedSkin::Set("Skin_Default");
    }
    // The skin and scene statics outlive a test, so they are reset here before the store goes
    // away.
    void TearDown() override {
        SelectedSkin::Reset();
        Jolvo::Scenes::ResetStatics();
        SavesTestStore::TearDown();
    }

    // The battle card's record, then the arena scene it names.
    void EnterArena(int buildIndex, int healthEnemy, int damageEnemy) {
        // The record has to be saved before the scene loads, since the duel takes the opponent's
        // health and damage from it. The fatal assertions need a function that returns void, so
        // the duel is handed over through a member.
        BattleInfoScene battle;
        battle.NameScene = SceneName(buildIndex);
        battle.HealthEnemy = healthEnemy;
        battle.DamageEnemy = damageEnemy;
        battle.SkinEnemy = "Enemy_1";
        BattleInfoScene::Register();
        ASSERT_TRUE(Modules::Saves::Serializer::Save(BattleInfoScene::FILE_NAME, battle));
        Engine::SceneManager::LoadScene(buildIndex);
        // LoadScene takes effect on the next frame, hence two steps: one builds the scene, the
        // other runs its components for the first time.
        StepFrame();  // the scene is built
        _duel = Engine::GameObject::FindObjectOfType<FightJolvekMiniGameSystem>();
        ASSERT_NE(_duel, nullptr);
        StepFrame();  // its first frame
    }

    // Taps the duel's control whenever it takes a tap, until `done` or a minute has passed.
    template <class Done>
    void Fight(Done done) {
        // One of these two is null, depending on the duel kind, so both conditions below test the
        // pointer first.
        FightGate* gate = _duel->GetFightGate();
        AimController* aim = _duel->GetAimGate();
        // 3600 frames are one minute at 60 frames a second. The limit keeps a stuck duel from
        // hanging the test; the caller then asserts that the duel is complete.
        for (int frame = 0; frame < 3600 && !done(); ++frame) {
            // A swinging gate does not count while its menu is hidden, so both are checked.
            const bool gateOpen = gate && gate->_menuSubGame->ActiveInHierarchy() && gate->IsSwinging();
            const bool aimOpen = aim && (aim->GetAimFightState() == AimFightState::Horizontal ||
                                         aim->GetAimFightState() == AimFightState::Vertical);
            // Taps fall only on loop counts that divide by 20. If the control opens at count 21,
            // the next tap comes at 40.
            if ((gateOpen || aimOpen) && frame % 20 == 0)
                Engine::Testing::Tap(Driver(), CENTRE);
            else
                StepFrame();
        }
    }

    // Having no active scene counts as false.
    bool ActiveScene(int buildIndex) const {
        Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
        return scene && scene->BuildIndex() == buildIndex;
    }

    // Set by EnterArena and owned by the arena scene, so it is not to be used once the game scene
    // has replaced that scene.
    FightJolvekMiniGameSystem* _duel = nullptr;
};

TEST_F(ShippedArenaTest, AWonDuelAddsTheWinPointsPaysTheRewardAndLeadsBackThroughTheWinGate) {
    Engine::GameObject::Create("EventsAnalytics")->AddComponent<EventsAnalytics>();
    // The report is sent from the arena, so the analytics object must survive the scene load that
    // EnterArena performs.
    Engine::Object::DontDestroyOnLoad(Engine::GameObject::Find("EventsAnalytics"));
    // Two earlier wins raise the reward to 150 + 2 * 15 = 180 coins, and this win makes the count
    // 3.
    Saves::LevelWinMiniGame().SetValue(2);
    Saves::BattlesStartedCount().SetValue(3);
    // With 5 health the opponent falls to the first blow, which is why a single tap is expected
    // further down.
    EnterArena(Jolvo::Scenes::ARENA_V2_BUILD_INDEX, 5, 1);
    EXPECT_FALSE(_duel->IsPalm());
    ASSERT_NE(_duel->GetFightGate(), nullptr);
    EXPECT_EQ(_duel->GetAimGate(), nullptr);
    EXPECT_EQ(_duel->_jolvekEnemy->GetMaxHP(), 5.0f);
    EXPECT_EQ(_duel->_jolvekPlayer->GetMaxHP(), 100.0f);  // the gym's health at upgrade level 1

    // The screen is still hidden here, so the lookup asks for inactive objects too.
    auto* win = Engine::GameObject::FindObjectOfType<MiniGameWin>(true);
    ASSERT_NE(win, nullptr);
    Fight([&] { return _duel->IsComplete(); });
    ASSERT_TRUE(_duel->IsComplete());
    EXPECT_GT(_duel->_jolvekPlayer->GetHealth(), 0.0f);
    EXPECT_EQ(FightJolvekMiniGameSystem::NumberTapPlayer, 1);
    EXPECT_EQ(Saves::EnemySkinValue().Value(), 1);

    StepSeconds(0.6f);  // the end event, then the screen and its board
    ASSERT_TRUE(win->GetGameObject().ActiveSelf());
    // The points vary within a range, so the value drawn is kept and compared with the save, the
    // board and the report.
    const int points = win->PointWin();
    EXPECT_GE(points, 20);
    EXPECT_LE(points, 35);
    EXPECT_EQ(win->Currencies(), 150 + 2 * 15);
    // The screen knows its points before they are saved; the save follows within the next half
    // second.
    EXPECT_EQ(Saves::UnaccountedPoints().Value(), 0);
    StepSeconds(0.5f);
    EXPECT_EQ(Saves::UnaccountedPoints().Value(), points);
    EXPECT_FALSE(win->_winGate->ActiveSelf());
    // The board's player row, still last of a new board, shows the points.
    InfoHeroDashboardPanel* row = nullptr;
    for (InfoHeroDashboardPanel* shown : win->_arenaRatingPanel->Rows())
        if (shown->GetName() == "You") row = shown;
    ASSERT_NE(row, nullptr);
    // The player's row starts at 150, so 25 points would show 175. This 150 is the board's score
    // and has nothing to do with the coin reward.
    EXPECT_EQ(row->_pointsText->GetText(), std::to_string(150 + points));
    EXPECT_EQ(row->_numberPositionAdd->GetText(), "+0");
    EXPECT_EQ(row->_numberDashboard->GetText(), "#50");
    StepSeconds(1.6f);  // the board has shown the points: the win gate pays
    ASSERT_TRUE(win->_winGate->ActiveSelf());
    EXPECT_EQ(Saves::SoftCurrency().Value(), 180);
    // Without this flag the test would pass when no such report was sent, because the checks
    // inside the loop would not run.
    bool reported = false;
    for (const auto& line : Driver().TraceOf("analytics"))
        if (line.value("name", "") == "meta_win_battle") {
            reported = true;
            EXPECT_EQ(line["params"]["number_battle"], 3);
            EXPECT_EQ(line["params"]["get_money"], 180);
            EXPECT_EQ(line["params"]["get_rating"], points);
        }
    EXPECT_TRUE(reported);

    win->_winGate->GetComponent<WinGateLogic>()->_gameplayWinPanel->OnClick();
    StepFrames(5);
    EXPECT_TRUE(ActiveScene(Jolvo::Scenes::GAME_BUILD_INDEX));
    // The values after it are checked again in the game scene to show that the way back neither
    // pays nor scores a second time.
    EXPECT_EQ(Saves::LevelWinMiniGame().Value(), 3);
    EXPECT_EQ(Saves::UnaccountedPoints().Value(), points);
    EXPECT_EQ(Saves::SoftCurrency().Value(), 180);
}

TEST_F(ShippedArenaTest, ALostDuelPaysAFifthOfTheRewardTakesTheLosePointsAndLeadsBack) {
    Saves::LevelWinMiniGame().SetValue(1);
    // The opponent's health outlasts the player's shots, and its counter far exceeds the player's
    // health.
    EnterArena(Jolvo::Scenes::ARENA_BUILD_INDEX, 100000, 100000);
    EXPECT_TRUE(_duel->IsPalm());
    EXPECT_EQ(_duel->GetFightGate(), nullptr);
    ASSERT_NE(_duel->GetAimGate(), nullptr);

    auto* lose = Engine::GameObject::FindObjectOfType<MiniGameLose>(true);
    ASSERT_NE(lose, nullptr);
    Fight([&] { return _duel->IsComplete(); });
    ASSERT_TRUE(_duel->IsComplete());
    EXPECT_EQ(_duel->_jolvekPlayer->GetHealth(), 0.0f);
    EXPECT_EQ(Saves::EnemySkinValue().Value(), 0);

    StepSeconds(1.9f);  // the lose event after 1.8 s, then the screen and its board
    ASSERT_TRUE(lose->GetGameObject().ActiveSelf());
    // One earlier win makes the full reward 100 + 10 = 110; a fifth of it is 22 after the cut to a
    // whole number.
    EXPECT_EQ(lose->Currencies(), int((100 + 10) * 0.2f));
    // A loss pays when the screen opens, whereas a win waits for the win gate.
    EXPECT_EQ(Saves::SoftCurrency().Value(), 22);  // at once
    const int points = lose->RaitingPointDown();
    EXPECT_GE(points, 10);
    EXPECT_LE(points, 20);
    EXPECT_FALSE(lose->_continueBtn->ActiveSelf());
    StepSeconds(0.5f);
    // Lost points are stored as a negative amount, so the save may go below zero.
    EXPECT_EQ(Saves::UnaccountedPoints().Value(), -points);
    StepSeconds(1.6f);
    ASSERT_TRUE(lose->_continueBtn->ActiveSelf());

    lose->OnBack();
    StepFrames(5);
    EXPECT_TRUE(ActiveScene(Jolvo::Scenes::GAME_BUILD_INDEX));
    EXPECT_EQ(Saves::SoftCurrency().Value(), 22);
    // A loss leaves the count of wins as it was.
    EXPECT_EQ(Saves::LevelWinMiniGame().Value(), 1);
}

TEST_F(ShippedArenaTest, ATapInTheFirstFrameStrikesAndTheDuelGoesOn) {
    // 1000 health lets the opponent survive the blow and strike back, and a damage of 10 makes the
    // counter's coefficient easy to read.
    EnterArena(Jolvo::Scenes::ARENA_V2_BUILD_INDEX, 1000, 10);
    FightGate* gate = _duel->GetFightGate();
    ASSERT_NE(gate, nullptr);
    ASSERT_TRUE(gate->_menuSubGame->ActiveInHierarchy());
    Engine::Testing::Tap(Driver(), CENTRE);
    StepSeconds(6.0f);
    std::vector<std::string> events;
    // A set, because the number of enemy blows in the time is not fixed. With a damage of 10, the
    // accepted values 6, 9 and 14 stand for the coefficients 0.6, 0.9 and 1.4.
    std::set<double> enemyBlows;
    for (const auto& line : Driver().TraceOf("duel")) {
        const std::string event = line.value("event", "");
        events.push_back(event + " " + line.value("side", ""));
        if (event == "strike" && line.value("side", "") == "enemy")
            enemyBlows.insert(line.value("damage", 0.0));
    }
    const std::vector<std::string> turn{"setup player", "strike player", "blow player",
                                        "strike enemy", "blow enemy",    "turn player"};
    // Checked first because the next line copies that many events from the front; later turns may
    // add more events behind them.
    ASSERT_GE(events.size(), turn.size());
    EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + long(turn.size())), turn);
    EXPECT_LT(_duel->_jolvekEnemy->GetHealth(), 1000.0f);
    // The counter is the record's damage times a coefficient of the scene's table.
    for (double blow : enemyBlows) EXPECT_TRUE(blow == 6.0 || blow == 9.0 || blow == 14.0) << blow;
    EXPECT_TRUE(gate->IsSwinging());  // the next turn is open
}

}  // namespace
