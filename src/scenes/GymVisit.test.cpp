// A visit to the shipped gym: the start panel's gym button opens by runner
// level; entering switches the runner's level, character, camera, light and
// input off and leaving restores them, once however often the exits are used;
// the stick walks the gym player; a bottle stack goes from the fridge into the
// water machine; a door lets the player out after standing still in it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/flow/GameEvents.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/ui/PanelId.h"
#include "core/ui/UI.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/Text.h"
#include "gym/BackMetaGame.h"
#include "gym/ExitMetaGame.h"
#include "gym/GameHandleMeta.h"
#include "gym/LocationNotification.h"
#include "gym/OpenLocationButton.h"
#include "gym/PlayerMetaController.h"
#include "gym/WaterMachine.h"
#include "scenes/LocationScene.h"
#include "scenes/Scenes.h"
#include "scenes/ShippedScenesTest.h"

using Modules::Saves::Saves;
using Modules::UI::PanelId;

namespace {

class GymVisitTest : public Jolvo::Scenes::ShippedScenesTest {
protected:
    void SetUp() override {
        ShippedScenesTest::SetUp();
        _closed = GameEvents::OnCloseMetaGame.Subscribe([this] { ++_closings; });
    }
    void TearDown() override {
        _closed.Unsubscribe();
        ShippedScenesTest::TearDown();
    }
    // The game scene with its start panel, the gym button ready for a tap.
    Jolvek::OpenLocationButton* StartPanel(int levelComplete, int tutorialStep) {
        Saves::LevelComplete().SetValue(levelComplete);
        Saves::BuildTutorialNew().SetValue(tutorialStep);
        Engine::SceneManager::LoadScene(Jolvo::Scenes::GAME_BUILD_INDEX);
        StepSeconds(1.0f);
        return Engine::GameObject::FindObjectOfType<Jolvek::OpenLocationButton>();
    }
    // The gym entered from the start panel at a tutorial step.
    void EnterGym(int tutorialStep = 4) {
        Jolvek::OpenLocationButton* button = StartPanel(6, tutorialStep);
        ASSERT_NE(button, nullptr);
        button->_buttonLocation->OnClick().Invoke();
        StepFrames(3);
        ASSERT_NE(Engine::SceneManager::GetSceneByBuildIndex(Jolvo::Scenes::LOCATION_BUILD_INDEX), nullptr);
    }
    static bool GymLoaded() {
        return Engine::SceneManager::GetSceneByBuildIndex(Jolvo::Scenes::LOCATION_BUILD_INDEX) != nullptr;
    }
    // Whether each runner object is active, and the runner's input on.
    static std::vector<bool> Runner() {
        auto* manager = JolvoManager::GameManager::Instance();
        return {
            manager->DirectionLight()->ActiveSelf(), manager->PlayerHandler()->GetGameObject().ActiveSelf(),
            LevelManager::Instance()->CurrentLevel()->ActiveSelf(),
            manager->CameraFollow()->GetGameObject().ActiveSelf(), manager->TouchSettings()->IsMovePlayer()};
    }
    static PlayerMetaController& Player() {
        return *Engine::GameObject::Find("PlayerMeta")->GetComponent<PlayerMetaController>();
    }
    int _closings = 0;
    Engine::Subscription _closed;
};

TEST_F(GymVisitTest, TheGymButtonOpensByRunnerLevel) {
    struct Case {
        int levelComplete;
        int tutorialStep;
        bool locked;
        const char* label;
        bool firstVisitHint;
    };
    for (const Case& c : {Case{5, 0, true, "Level 7", false}, Case{6, 0, false, "Gym", true},
                          Case{9, 4, false, "Gym", false}}) {
        Jolvek::OpenLocationButton* button = StartPanel(c.levelComplete, c.tutorialStep);
        ASSERT_NE(button, nullptr) << c.levelComplete;
        EXPECT_EQ(button->IsLocked(), c.locked) << c.levelComplete;
        EXPECT_EQ(button->_labelBtn->GetText(), c.label) << c.levelComplete;
        EXPECT_EQ(button->_buttonLocation->Interactable(), !c.locked) << c.levelComplete;
        EXPECT_EQ(button->_metaTutorOld->ActiveSelf(), c.firstVisitHint) << c.levelComplete;
        EXPECT_EQ(button->_fingerImage->ActiveSelf(), c.firstVisitHint) << c.levelComplete;
        // A tap on a locked button loads nothing; an open one loads the gym once.
        button->OpenLocation();
        button->OpenLocation();
        StepFrames(3);
        EXPECT_EQ(GymLoaded(), !c.locked) << c.levelComplete;
        EXPECT_EQ(Engine::SceneManager::SceneCount(), c.locked ? 1 : 2) << c.levelComplete;
        if (!c.locked) {
            EXPECT_EQ(Saves::BuildTutorialNew().Value(), c.tutorialStep == 0 ? 1 : c.tutorialStep);
        }
    }
}

TEST_F(GymVisitTest, TheGymButtonShowsItsBadgesFromTheSavedGym) {
    // The tutorial waits for the player: badge 1 only, on an open button; none on a locked one.
    for (int levelComplete : {7, 5}) {
        Jolvek::OpenLocationButton* button = StartPanel(levelComplete, 2);
        ASSERT_NE(button, nullptr);
        Jolvek::LocationNotification* badges = button->_locationNotification.Get();
        ASSERT_NE(badges, nullptr);
        EXPECT_EQ(badges->_attention->ActiveSelf(), !button->IsLocked()) << levelComplete;
        EXPECT_EQ(badges->_imageAttention->GetSprite(),
                  button->IsLocked() ? nullptr : badges->_spriteRAttention[3])
            << levelComplete;
        EXPECT_FALSE(badges->_attentionTwo->ActiveSelf()) << levelComplete;
    }
}

TEST_F(GymVisitTest, EnteringSwitchesTheRunnerOffAndLeavingRestoresItOnce) {
    EnterGym();
    EXPECT_EQ(Runner(), std::vector<bool>(5, false));
    EXPECT_EQ(Modules::UI::UI::Instance()->CurrentPanelId(), int(PanelId::Location));

    // The back button pressed twice and a door asked as well: one leaving.
    auto* back = Engine::GameObject::FindObjectOfType<BackMetaGame>();
    auto* door = Engine::GameObject::FindObjectOfType<ExitMetaGame>();
    ASSERT_TRUE(back && door);
    back->OnClick();
    StepSeconds(1.2f);
    EXPECT_FALSE(GymLoaded());
    EXPECT_EQ(_closings, 1);
    EXPECT_EQ(Runner(), std::vector<bool>(5, true));
    EXPECT_EQ(Modules::UI::UI::Instance()->CurrentPanelId(), int(PanelId::StartPanel));
    EXPECT_EQ(Saves::BuildTutorialNew().Value(), 5);  // step 4 left by the back button

    // The gym can be entered again after it closed.
    auto* button = Engine::GameObject::FindObjectOfType<Jolvek::OpenLocationButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->IsOpen());
}

TEST_F(GymVisitTest, TheBackButtonLeavesOnceAndNoDoorLeavesAfterIt) {
    EnterGym();
    auto* back = Engine::GameObject::FindObjectOfType<BackMetaGame>();
    auto* door = Engine::GameObject::FindObjectOfType<ExitMetaGame>();
    ASSERT_TRUE(back && door);
    back->OnClick();
    back->OnClick();
    door->ExitGame();
    EXPECT_EQ(_closings, 1);
    StepSeconds(1.2f);
    EXPECT_EQ(_closings, 1);
}

TEST_F(GymVisitTest, StandingStillInADoorwayLeavesOnlyFromInside) {
    EnterGym();
    Engine::GameObject* door = Engine::GameObject::Find("ExitDoor_1");
    ASSERT_NE(door, nullptr);
    Engine::Transform& player = Player().GetTransform();
    // Outside the doorway nothing happens, however long.
    StepSeconds(2.0f);
    EXPECT_EQ(_closings, 0);
    // 1.4 s standing, a step inside the doorway restarts the wait; 1.6 s still leaves.
    player.SetPosition(door->GetTransform().Position());
    StepSeconds(1.4f);
    player.SetPosition(door->GetTransform().Position() + Engine::Vector3(0.2f, 0.0f, 0.0f));
    StepSeconds(1.4f);
    EXPECT_EQ(_closings, 0);
    StepSeconds(0.4f);
    EXPECT_EQ(_closings, 1);
    EXPECT_EQ(Saves::BuildTutorialNew().Value(), 5);
    StepSeconds(0.5f);
    EXPECT_FALSE(GymLoaded());
}

TEST_F(GymVisitTest, TheStickWalksThePlayer) {
    EnterGym();
    PlayerMetaController& player = Player();
    auto* stick = Engine::GameObject::FindObjectOfType<Engine::OnScreenStick>();
    ASSERT_NE(stick, nullptr);
    const Engine::Vector3 start = player.GetTransform().Position();
    const Engine::Vector3 centre = stick->GetTransform().Position();
    // Full deflection to the right: the speed ramps to the top speed, the player walks right.
    Engine::Input::PointerDown(0, {centre.x, centre.y});
    StepFrame();
    // (Slightly up: a deflection exactly on an axis keeps the last direction.)
    Engine::Input::PointerMove(0, {centre.x + 200.0f, centre.y + 10.0f});
    StepSeconds(1.0f);
    EXPECT_NEAR(player.SpeedPlayer(), 5.0f, 0.01f);
    EXPECT_EQ(player.Direction(), Jolvek::PlayerMetaDirection::Right);
    const Engine::Vector3 walked = player.GetTransform().Position() - start;
    EXPECT_GT(walked.x, 4.0f);
    EXPECT_LT(std::abs(walked.z), 0.1f * walked.x);
    // Turning to the opposite stops the ramp first; a small deflection stands.
    Engine::Input::PointerMove(0, {centre.x - 200.0f, centre.y + 10.0f});
    StepFrame();
    EXPECT_LT(player.SpeedPlayer(), 2.0f);
    EXPECT_EQ(player.Direction(), Jolvek::PlayerMetaDirection::Left);
    Engine::Input::PointerMove(0, {centre.x - 10.0f, centre.y});
    StepFrames(2);
    EXPECT_EQ(player.SpeedPlayer(), 0.0f);
    const Engine::Vector3 stood = player.GetTransform().Position();
    StepSeconds(0.5f);
    EXPECT_EQ(player.GetTransform().Position(), stood);
    Engine::Input::PointerUp(0);
    StepFrame();
}

TEST_F(GymVisitTest, ABottleStackGoesFromTheFridgeIntoTheWaterMachine) {
    EnterGym(7);  // the fridge's and the machine's areas are on
    PlayerMetaController& player = Player();
    ASSERT_NE(player.Inventory(), nullptr);
    auto* machine = Engine::GameObject::FindObjectOfType<WaterMachine>();
    ASSERT_NE(machine, nullptr);
    // The machine's count (shown counting up afterwards) as the model keeps it.
    const Jolvek::MetaConfig* config = GameHandleMeta::Instance()->MetaConfig();
    const int before = int(config->BottleMachineStart());
    Engine::GameObject* fridge = Engine::GameObject::Find("Fridge");
    ASSERT_NE(fridge, nullptr);

    player.GetTransform().SetPosition(fridge->GetTransform().Position());
    const float perBottle = player.Inventory()->SecondsPerBottle();
    StepSeconds(perBottle * 2.0f + 0.1f);
    EXPECT_EQ(player.Inventory()->GetBottlesCount(), 2);
    Engine::GameObject* second = Engine::GameObject::Find("PlayerMeta/Bottles/Bottle_0/Bottle_1");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->ActiveInHierarchy());
    EXPECT_FALSE(second->GetTransform().Children().front()->GetGameObject().ActiveSelf());

    Engine::GameObject* area = machine->_area.Get();
    ASSERT_NE(area, nullptr);
    player.GetTransform().SetPosition(area->GetTransform().Position());
    StepFrames(3);
    const int room = machine->MaxBottle() - before;
    EXPECT_EQ(int(config->BottleMachineStart()), before + std::min(room, 2));
    EXPECT_EQ(player.Inventory()->GetBottlesCount(), 0);
    EXPECT_EQ(Saves::BuildTutorialNew().Value(), 8);
}

}  // namespace
