/*
 * Runs the game manager inside a small scene and checks what it leaves in Saves, the log, the
 * analytics trace and the camera. Values the first frame reads are written before that frame is
 * stepped, since the manager does its checks and its level request there. Later steps let the
 * level arrive and the player's setup go on. The last two tests build their scenes by hand,
 * because the order of creation or the camera matters to them.
 */
#include "core/flow/GameManager.h"

#include <gtest/gtest.h>

#include "core/flow/FlowTestScene.h"
#include "core/flow/GameEvents.h"
#include "core/saves/Saves.h"
#include "engine/camera/Camera.h"
#include "services/EventsAnalytics.h"

#include <array>

#include "engine/testing/AnimatorTestHelpers.h"

using JolvoManager::GameManager;
using Modules::Saves::Saves;

namespace {

// Tests that need a special save value, level or analytics object set it up before calling
// StartGameScene, which already steps the first frame.
class GameManagerTest : public Jolvo::Testing::FlowTestScene {
protected:
    // The game scene's three managers; the first frame runs their first-frame steps.
    GameManager& StartGameScene(int levels = 2) {
        // The level list has to exist before the frame in which the first level is requested.
        WriteLevelList(levels);
        CreateLevelManager();
        CreateSettingsManager();
        GameManager& m = CreateGameManager();
        StepFrame();
        return m;
    }
    bool HasDebugLine(const std::string& text) {
        for (const auto& line : _log.Lines())
            if (line.text == text) return true;
        return false;
    }
};

TEST_F(GameManagerTest, GiftBarWithTheDefaultSwitch) {
    const Engine::Vector4 period = Saves::GetPeriodGift();
    ASSERT_EQ(period, Engine::Vector4(5, 6, 20, 17));
    // Levels 1 to 5 use the step of 20, which fills the bar in 5 levels; from 6 on the step is 17
    // and the bar wraps after 6 levels, so 10 gives 5 * 17 = 85 and 11 gives 0. A negative level
    // counts as 0.
    struct Case {
        int level;
        float progress;
    } cases[] = {{-3, 0}, {0, 0},  {1, 20}, {2, 40},  {3, 60}, {4, 80},
                 {5, 0},  {6, 17}, {7, 34}, {10, 85}, {11, 0}, {12, 17}};
    for (auto c : cases) EXPECT_FLOAT_EQ(GameManager::GiftProgress(period, c.level), c.progress) << c.level;
}

TEST_F(GameManagerTest, TheFirstFrameSetsTheGiftBarAndItsSteps) {
    // Level 7 is two past the first 5, so the bar is 2 * 17 = 34.
    Saves::LevelComplete().SetValue(7);
    StartGameScene();
    EXPECT_FLOAT_EQ(Saves::GiftProgress().Value(), 34.0f);
    auto* settings = JolvoManager::GameSettingsManager::Instance()->GameSettings();
    EXPECT_FLOAT_EQ(settings->GiftProgressDelta(), 17.0f);
    EXPECT_FLOAT_EQ(settings->GiftProgressDeltaFirst(), 20.0f);
}

TEST_F(GameManagerTest, FirstLaunchWearsTheDefaultSkinAndWritesTheVersion) {
    Engine::Application::SetVersion("2.3.4");
    Saves::SelectedStoreItem().SetValue("Player_2");  // worn, but the first start resets it
    StartGameScene();
    EXPECT_EQ(Saves::SelectedStoreItem().Value(), "Player_1");
    EXPECT_EQ(Saves::ApplicationVersion().Value(), "2.3.4");
    EXPECT_FALSE(Saves::IsFirstApplicationStart());
}

TEST_F(GameManagerTest, ALaterStartKeepsAStoreSkinAndReplacesAnUnknownOne) {
    // Asking uses up the first-start answer, so the scene below takes the later-start path. The
    // empty version further down shows that ResetSkin did not run.
    ASSERT_TRUE(Saves::IsFirstApplicationStart());
    Saves::SelectedStoreItem().SetValue("Player_2");
    StartGameScene();
    EXPECT_EQ(Saves::SelectedStoreItem().Value(), "Player_2");
    EXPECT_EQ(Saves::ApplicationVersion().Value(), "");

    Saves::SelectedStoreItem().SetValue("Removed_7");
    // A second manager runs the check again on its own first frame, now with an id the store
    // lacks.
    CreateGameManager();
    StepFrame();
    EXPECT_EQ(Saves::SelectedStoreItem().Value(), "Player_1");
    EXPECT_TRUE(HasDebugLine("Skin (Removed_7) is not included in store. Set default instead"));
}

TEST_F(GameManagerTest, ThePlayerSpawnsAtRespawnAndTheStateMachineWaitsForTheSkin) {
    GameManager& m = StartGameScene();
    StepFrame();  // the level arrives on the next frame
    ::PlayerHandler* player = m.PlayerHandler();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetTransform().Position(), Engine::Vector3(0.0f, 0.0f, 3.0f));
    EXPECT_EQ(m._touchInput->PlayerTransform(), &player->GetTransform());
    EXPECT_EQ(m.CameraFollow()->Player(), player);
    ASSERT_NE(player->GetHealthSystem(), nullptr);
    // Without settings the manager passes 0 for both health limits.
    EXPECT_FLOAT_EQ(player->GetHealthSystem()->GetMaxHealth(), 0.0f);  // no player settings in this content
    int loaded = 0;
    // The player exists by now, yet the event must hold back while its animator has no controller.
    auto sub = GameEvents::OnGameLoad.Subscribe([&] { ++loaded; });
    StepFrames(5);
    EXPECT_TRUE(m._playerSystem->IsWaitingForAnimator());
    EXPECT_EQ(loaded, 0);

    // The skin delivers its animation controller: the level-loaded event follows once.
    auto controller = Engine::Testing::SampleCharacterController();
    ASSERT_TRUE(controller);
    player->GetComponentInChildren<Engine::Animator>(true)->SetRuntimeAnimatorController(controller);
    StepFrames(3);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(m._playerSystem->PlayerLoaded());
    EXPECT_FALSE(m._playerSystem->IsWaitingForAnimator());
}

TEST_F(GameManagerTest, ALevelWithoutRespawnCreatesNoPlayerAndLogs) {
    // Registered before the scene starts, so the level that is loaded is the one without a spawn
    // point.
    RegisterLevel("Levels/L0", false);
    GameManager& m = StartGameScene(1);
    StepFrame();
    EXPECT_EQ(m.PlayerHandler(), nullptr);
    EXPECT_GE(_log.CountAtLeast(Engine::LogLevel::Error), 1);
}

TEST_F(GameManagerTest, EachMultipleOf2500DollarsIsReportedOnceInOrder) {
    Engine::GameObject::Create("Analytics")->AddComponent<EventsAnalytics>();
    StartGameScene();
    // 2400 / 2500 rounds down to 0, below the counter's starting 1, so nothing is sent.
    Saves::DollarCurrencyFull().SetValue(2400);
    EXPECT_TRUE(TraceOf("analytics").empty());
    // One jump over three multiples sends three events, lowest first, and leaves the counter at 4.
    Saves::DollarCurrencyFull().SetValue(7600);
    std::vector<std::string> sent;
    for (const auto& line : TraceOf("analytics"))
        sent.push_back(line["params"]["dollars_count"].get<std::string>());
    EXPECT_EQ(sent, (std::vector<std::string>{"2500", "5000", "7500"}));
    EXPECT_EQ(Saves::LevelDollarsAnalytics().Value(), 4);
    // 7000 reaches only multiple 2, below the counter, so falling and rising totals do not repeat
    // a report.
    Saves::DollarCurrencyFull().SetValue(7000);
    EXPECT_EQ(TraceOf("analytics").size(), 3u);
}

TEST_F(GameManagerTest, WithoutAnalyticsNothingIsReportedOrCounted) {
    StartGameScene();
    Saves::DollarCurrencyFull().SetValue(7600);
    EXPECT_TRUE(TraceOf("analytics").empty());
    // The counter stays at 1, which keeps the passed multiples open for a later report.
    EXPECT_EQ(Saves::LevelDollarsAnalytics().Value(), 1);
}

}  // namespace

namespace {

class GameSceneOrderTest : public Jolvo::Testing::FlowTestScene {};

// The level manager reads the generator switch before the game manager asks for
// the first level, even when the game manager was created first.
TEST_F(GameSceneOrderTest, GenerationAppliesToTheLaunchsFirstLevel) {
    WriteLevelList(50);
    Saves::ValueAutoGenerate().SetValue("generator_on");
    Saves::LevelComplete().SetValue(30);
    CreateSettingsManager();
    // Created before the level manager on purpose, so that creation order alone would favour the
    // wrong sequence.
    GameManager& m = CreateGameManager();
    CreateLevelManager(10);
    StepFrame();
    EXPECT_EQ(LevelManager::Namelevel(), "LevelAutoGenerate");
    EXPECT_NE(m.PlayerHandler(), nullptr);
}

TEST_F(GameSceneOrderTest, EveryCameraLayerButFourIsCulledAt140) {
    auto* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto& camera = cameraObject->AddComponent<Engine::Camera>();
    // Layer 4 gets a distance of its own to show it is kept, and layer 7 a shorter one than 140 to
    // show that it is overwritten, not just capped.
    std::array<float, 32> own{};
    own[4] = 55.0f;
    own[7] = 10.0f;
    camera.SetLayerCullDistances(own);
    WriteLevelList(1);
    CreateLevelManager();
    CreateSettingsManager();
    CreateGameManager();
    StepFrame();
    for (int layer = 0; layer < 32; ++layer)
        EXPECT_FLOAT_EQ(camera.LayerCullDistances()[size_t(layer)], layer == 4 ? 55.0f : 140.0f) << layer;
}

}  // namespace
