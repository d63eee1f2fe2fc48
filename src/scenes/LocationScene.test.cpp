// The shipped gym scene: the arena zone's trigger shows the battle card and the
// rating zone's the league board while the gym player stands in them, the card's battles come from content,
// and the gym's manager starts the guests, hires on a tap and saves the leaving time.
#include "scenes/LocationScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/saves/SavesTestStore.h"
#include "core/saves/Serializer.h"
#include "duels/ArenaRatingPanel.h"
#include "duels/BattlePanel.h"
#include "duels/EnergyCounter.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/LogCapture.h"
#include "gym/GameHandleMeta.h"
#include "gym/UILocation.h"
#include "scenes/Scenes.h"

using Modules::Saves::Saves;

namespace {

class ShippedGymTest : public Modules::Saves::SavesTestStore {
protected:
    void SetUp() override {
        SavesTestStore::SetUp();
        const char* dir = std::getenv("JOLVO_CONTENT_DIR");
        Engine::Application::SetContentPath(dir ? dir : "content");
        Jolvo::Scenes::RegisterAll();
    }
    void TearDown() override {
        Jolvo::Scenes::ResetStatics();
        SavesTestStore::TearDown();
    }
    Engine::Testing::LogCapture _log;
};

TEST_F(ShippedGymTest, TheCardShowsWhileTheGymPlayerStandsInTheArenaZone) {
    Engine::SceneManager::LoadScene(Jolvo::Scenes::GAME_BUILD_INDEX);
    StepFrame();
    Engine::SceneManager::LoadScene(Jolvo::Scenes::LOCATION_BUILD_INDEX, Engine::LoadSceneMode::Additive);
    StepFrames(3);
    auto* card = Engine::GameObject::Find("LocationCanvas/BattlePanel");
    auto* player = Engine::GameObject::Find("PlayerMeta");
    auto* zone = Engine::GameObject::Find("MiniGameZone");
    ASSERT_TRUE(card && player && zone);
    BattlePanel& panel = *card->GetComponent<BattlePanel>();
    EXPECT_EQ(panel.CurretnState(), "None");
    EXPECT_EQ(Engine::GameObject::Find("LocationCanvas/Energy")->GetComponent<Engine::Text>()->GetText(),
              "10/100");

    player->GetTransform().SetPosition(zone->GetTransform().Position());
    StepFrames(3);
    EXPECT_EQ(panel.CurretnState(), "Show");
    EXPECT_TRUE(panel.IsBattleView());
    EXPECT_EQ(panel._textBattleName->GetText(), "Street fight");
    EXPECT_FALSE(panel._nameEnemy->GetText().empty());
    EXPECT_EQ(panel._textEnergyStart->GetText(), "4");

    player->GetTransform().SetPosition({0.0f, 0.0f, -6.0f});
    StepFrames(3);
    EXPECT_EQ(panel.CurretnState(), "Hide");
    EXPECT_FALSE(panel.IsShow());
}

TEST_F(ShippedGymTest, TheLeagueBoardIsOpenWhileTheGymPlayerStandsInTheRatingZone) {
    Engine::SceneManager::LoadScene(Jolvo::Scenes::GAME_BUILD_INDEX);
    StepFrame();
    Engine::SceneManager::LoadScene(Jolvo::Scenes::LOCATION_BUILD_INDEX, Engine::LoadSceneMode::Additive);
    StepFrames(3);
    auto* ui = Engine::GameObject::FindObjectOfType<UILocation>();
    ASSERT_NE(ui, nullptr);
    Engine::GameObject* panel = ui->_canvasPanels[size_t(PanelLocation::Raiting)].Get();
    auto* player = Engine::GameObject::Find("PlayerMeta");
    auto* zone = Engine::GameObject::Find("DashboardTrigger");
    ASSERT_TRUE(panel && player && zone);
    EXPECT_FALSE(panel->ActiveSelf());

    player->GetTransform().SetPosition(zone->GetTransform().Position());
    StepFrames(3);
    ASSERT_TRUE(panel->ActiveSelf());
    auto* board = panel->GetComponentInChildren<ArenaRatingPanel>(true);
    ASSERT_NE(board, nullptr);
    // A new board: the player last of fifty, with the ten above and every league.
    EXPECT_EQ(board->CurrentIndexPlayer(), 49);
    EXPECT_EQ(board->Rows().size(), 7u + 11u);
    EXPECT_EQ(board->_leagueTitle->GetText(), "Bronze League");
    EXPECT_NE(Modules::Saves::Serializer::Load<ArenaRatingData>(ArenaRatingPanel::ARENA_SAVE), nullptr);

    player->GetTransform().SetPosition({0.0f, 0.0f, -6.0f});
    StepFrames(3);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(board->Heroes().empty());
}

TEST_F(ShippedGymTest, TheGymStartsItsGuestsHiresOnATapAndSavesTheLeavingTime) {
    Engine::SceneManager::LoadScene(Jolvo::Scenes::GAME_BUILD_INDEX);
    StepFrame();
    Engine::SceneManager::LoadScene(Jolvo::Scenes::LOCATION_BUILD_INDEX, Engine::LoadSceneMode::Additive);
    StepFrame();
    Engine::SceneManager::SetActiveScene(
        Engine::SceneManager::GetSceneByBuildIndex(Jolvo::Scenes::LOCATION_BUILD_INDEX));
    StepSeconds(2.5f);
    // No machine is built yet: the entry burst is two guests, one a second.
    std::vector<std::string> spawned;
    for (const auto& line : Driver().TraceOf("gym"))
        if (line["event"] == "spawn") spawned.push_back(line["guest"]);
    EXPECT_EQ(spawned, (std::vector<std::string>{"Guest_1", "Guest_2"}));
    GameHandleMeta* meta = GameHandleMeta::Instance();
    ASSERT_TRUE(meta && meta->GetWaitingQueue());
    EXPECT_EQ(meta->GetWaitingQueue()->GuestAIList().size(), 2u);
    // The shipped maxima of the two mapped formulas are above 0, so both map into their ranges.
    const Jolvek::MetaConfig& config = *meta->MetaConfig();
    EXPECT_GT(config.SpeedTrainingPercentMax(), 0.0f);
    EXPECT_GT(config.BottleSizeCountMax(), 0);
    EXPECT_GE(meta->GetSpeedTimeBusy(), config.TimeMinBusy());
    EXPECT_LE(meta->GetSpeedTimeBusy(), config.TimeMaxBusy());
    EXPECT_GE(meta->GetTimeTakeAwayBottle(), config.WaitingTakeAwayBottleMin());
    EXPECT_LE(meta->GetTimeTakeAwayBottle(), config.WaitingTakeAwayBottleMax());

    // A tap on the assistant, seen through the gym's camera.
    const Engine::Vector3 screen =
        meta->_camera->WorldToScreenPoint(meta->_auPair->GetGameObject().GetTransform().Position());
    Engine::Input::PointerDown(0, {screen.x, screen.y});
    StepFrame();
    Engine::Input::PointerUp(0);
    StepFrame();
    EXPECT_TRUE(meta->_auPair->IsAds());

    EXPECT_FALSE(Modules::Saves::Serializer::IsFileExist(GameHandleMeta::DATA_SESSION_END));
    Engine::SceneManager::UnloadSceneAsync(Jolvo::Scenes::LOCATION_BUILD_INDEX);
    StepFrames(2);
    EXPECT_EQ(GameHandleMeta::Instance(), nullptr);
    EXPECT_TRUE(Modules::Saves::Serializer::IsFileExist(GameHandleMeta::DATA_SESSION_END));
}

TEST_F(ShippedGymTest, OnlyArenaScenesMakeBattles) {
    Jolvo::Scenes::LocationSceneSettings values;
    values._battles = {{3, Engine::LocalizedString("A"), 4},
                       {1, Engine::LocalizedString("Game"), 4},
                       {4, Engine::LocalizedString("B"), -2},
                       {7, Engine::LocalizedString("None"), 4}};
    const auto battles = Jolvo::Scenes::BattleList(values);
    ASSERT_EQ(battles.size(), 2u);
    EXPECT_EQ(battles[0].NameScene, SceneName::MiniGameFightPalm);
    EXPECT_EQ(battles[0].BattleName.mTerm, "A");
    EXPECT_EQ(battles[1].NameScene, SceneName::MiniGameFightPalmV2);
    EXPECT_EQ(battles[1].CoastBattle, 0);
}

}  // namespace
