// The runner camera: settings per state, easing of the rig, the lock extensions.
#include "runner/CameraController.h"

#include <gtest/gtest.h>

#include "core/flow/GameEvents.h"
#include "engine/camera/CameraState.h"
#include "engine/camera/FramingBody.h"
#include "engine/testing/LogCapture.h"
#include "runner/PlayerSystem.h"
#include "runner/RunnerTestScene.h"

namespace {

using Engine::Vector3;

// Builds a player, a player system and a full camera rig, wired up but without calling the
// controller's Setup, so each test chooses when that happens.
class CameraControllerTest : public Jolvo::Testing::RunnerTestScene {
protected:
    void SetUp() override {
        RunnerTestScene::SetUp();
        // Each entry has its own pan, which tells the tests whose settings are in use. IdleState
        // and SneakMovement have no entry, and the test for missing settings relies on that.
        WriteAsset("Settings/GameCameraSettings", R"({"_cameraStateSettings": [
            {"statePosition": "None", "pan": 1},
            {"statePosition": "PhysicsMovement", "pan": 10, "tInt": 5, "speedTInt": 1,
             "trackedObjectOffset": [0, 2, 0], "cameraOffset": [0, 1, 0], "speedOffset": 50,
             "zoomFolowing": 0.5, "speedZoomCamera": 100, "dampSpeed": 0.7},
            {"statePosition": "DeadFallState", "pan": 20},
            {"statePosition": "DeadState", "pan": 30}]})");
        auto* playerObject = Engine::GameObject::Create("Player");
        playerObject->GetTransform().SetPosition(Vector3(2, 1, 3));
        player = &playerObject->AddComponent<PlayerHandler>();
        system = &Engine::GameObject::Create("PlayerSystem")->AddComponent<PlayerSystem>();
        player->Setup(std::make_unique<HealthSystem>(10.0f, -2.0f, 0.0f), system);
        system->StartCoroutine(system->Setup(player, nullptr));  // builds the states, waits for a skin

        auto* follow = Engine::GameObject::Create("CameraFollow");
        camera = &follow->AddComponent<Engine::VirtualCamera>();
        camera->AddBody<Engine::FramingBody>();
        recomposer = &follow->AddComponent<Engine::Recomposer>();
        offset = &follow->AddComponent<Engine::CameraOffset>();
        // The locks sit on the virtual camera's own object because the controller finds them
        // through that camera.
        lockX = &follow->AddComponent<LockCameraX>();
        lockY = &follow->AddComponent<LockCameraY>();
        start = Engine::GameObject::Create("CameraStart");
        auto* object = Engine::GameObject::Create("CameraController");
        object->GetTransform().SetPosition(Vector3(0, 7, -9));
        controller = &object->AddComponent<CameraController>();
        controller->SetRig(camera, recomposer, offset);
        controller->SetCameraStart(start);
        controller->SetGameCameraSettings(Engine::AssetReference("Settings/GameCameraSettings"));
        // Has to be set before a test calls Setup, or the controller hears no state changes.
        controller->SetMovementSystem(system);
        // The controller subscribes to the game start in its Start, so a frame passes before any
        // test invokes that event.
        StepFrame();
    }
    // The index is the position in AllStates; the tests use 0 for IdleState, 1 for PhysicsMovement
    // and 3 for DeadState, so reordering the states breaks them.
    BaseState& State(int index) { return *system->AllStates()[size_t(index)]; }
    // Use writes one such line for each change that finds an entry, so the difference between two
    // counts is the number of changes made.
    int CameraLines() {
        int n = 0;
        for (const auto& line : Driver().TraceLines()) n += line["kind"] == "camera";
        return n;
    }

    PlayerHandler* player = nullptr;
    PlayerSystem* system = nullptr;
    Engine::VirtualCamera* camera = nullptr;
    Engine::Recomposer* recomposer = nullptr;
    Engine::CameraOffset* offset = nullptr;
    LockCameraX* lockX = nullptr;
    LockCameraY* lockY = nullptr;
    Engine::GameObject* start = nullptr;
    CameraController* controller = nullptr;
};

TEST_F(CameraControllerTest, SetupPlacesTheRigAtThePlayerAndUsesTheNoneSettings) {
    StepFrames(3, 0.02f);
    EXPECT_EQ(recomposer->Pan(), 0.0f);  // nothing eases before the set-up
    // The odd spawn argument shows that it is ignored: the player's own position (2, 1, 3) is what
    // gets added.
    controller->Setup(player, Vector3(99, 99, 99));
    EXPECT_EQ(controller->GetStateCamera(), StateCamera::Setup);
    EXPECT_EQ(controller->CurrentState(), PlayerStates::None);
    // The controller stood at (0, 7, -9), and adding (2, 1, 3) gives (2, 8, -6). The start object
    // stood at the origin, so it ends on the player.
    EXPECT_EQ(controller->GetTransform().Position(), Vector3(2, 8, -6));
    EXPECT_EQ(camera->GetTransform().Position(), Vector3(2, 8, -6));
    EXPECT_EQ(start->GetTransform().Position(), Vector3(2, 1, 3));
    EXPECT_EQ(camera->Follow(), &player->GetTransform());
    EXPECT_EQ(lockX->Player(), player);
    EXPECT_EQ(lockY->m_YPosition, 8.0f);
    GameEvents::OnGameStart.Invoke();
    EXPECT_FALSE(start->ActiveSelf());
}

TEST_F(CameraControllerTest, TheRigEasesTowardTheStatesSettingsPanAndOffsetAlwaysAtThree) {
    controller->Setup(player, Vector3::Zero());
    system->SwitchState(State(1));  // PhysicsMovement
    EXPECT_EQ(controller->CurrentState(), PlayerStates::PhysicsMovement);
    // Pins the value that the expected pan below is worked out from.
    recomposer->SetPan(0.0f);
    StepFrames(1, 0.02f);
    // The factor is 0.02 x 3 = 0.06, so the pan covers 0.6 of its 10. The tilt has speed 1 and
    // covers 0.02 of 5, which is 0.1.
    EXPECT_NEAR(recomposer->Pan(), 10.0f * 0.06f, 1e-5f);
    EXPECT_NEAR(recomposer->Tilt(), 5.0f * 0.02f, 1e-5f);
    EXPECT_NEAR(recomposer->FollowAttachment(), 0.5f, 1e-5f);  // 1 + (0.5 - 1) x clamp01(2)
    // Speed 50 makes the factor exactly 1, so the offset arrives in a single step.
    EXPECT_NEAR(offset->Offset().y, 1.0f, 1e-5f);
    auto* body = camera->GetBody<Engine::FramingBody>();
    EXPECT_NEAR(body->TrackedObjectOffset().y, 2.0f * 0.06f, 1e-5f);
    // The damping is assigned, not eased, so the full value is there after one step.
    EXPECT_EQ(body->ZDamping(), 0.7f);
}

TEST_F(CameraControllerTest, SettingsChangeOnlyWhenTheKeyChanges) {
    controller->Setup(player, Vector3::Zero());
    // Setup has already traced the None settings, so the counts below are taken relative to this.
    const int setup = CameraLines();
    system->SwitchState(State(1));
    system->SwitchState(State(1));  // the same name: untouched
    EXPECT_EQ(CameraLines(), setup + 1);
    // Changes the camera's key without the state machine, as a state does when it asks for
    // settings of its own.
    controller->SwitchState(PlayerStates::DeadFallState);
    EXPECT_EQ(controller->CameraSettings()->Pan(), 20.0f);
    system->SwitchState(State(3));  // DeadState: another name, so its settings replace the dead fall's
    EXPECT_EQ(controller->CurrentState(), PlayerStates::DeadState);
    EXPECT_EQ(controller->CameraSettings()->Pan(), 30.0f);
    // The three changes are PhysicsMovement, DeadFallState and DeadState; the repeated switch
    // added none.
    EXPECT_EQ(CameraLines(), setup + 3);
}

TEST_F(CameraControllerTest, AStateWithoutSettingsKeepsTheSettingsInUseAndWarnsOnce) {
    controller->Setup(player, Vector3::Zero());
    system->SwitchState(State(1));
    // Capturing starts after the valid switch, so only the requests below are counted.
    Engine::Testing::LogCapture log;
    system->SwitchState(State(0));  // IdleState has no entry
    controller->SwitchState(PlayerStates::SneakMovement);
    controller->SwitchState(PlayerStates::SneakMovement);
    // A missing entry leaves the key as well as the settings, so both still belong to
    // PhysicsMovement.
    EXPECT_EQ(controller->CurrentState(), PlayerStates::PhysicsMovement);
    EXPECT_EQ(controller->CameraSettings()->Pan(), 10.0f);
    // One warning for IdleState and one for SneakMovement, although the latter was asked for
    // twice.
    EXPECT_EQ(log.CountAtLeast(Engine::LogLevel::Warning), 2);
}

TEST_F(CameraControllerTest, TheLocksRewriteTheRawPositionInTheBodyStage) {
    controller->Setup(player, Vector3::Zero());
    // Calls the extension directly on a fresh camera state, so the result depends only on the
    // lock, the stage, the raw position and the step.
    auto run = [&](Engine::CameraExtension& lock, Engine::CameraStage stage, Vector3 raw, float dt) {
        Engine::CameraState state;
        state.SetRawPosition(raw);
        lock.PostPipelineStage(*camera, stage, state, dt);
        return state.RawPosition();
    };
    // The player stands at x 2, which replaces the raw 5; y and z pass through. In the Aim stage
    // the position is left as it is.
    EXPECT_EQ(run(*lockX, Engine::CameraStage::Body, {5, 5, 5}, 0.02f), Vector3(2, 5, 5));
    EXPECT_EQ(run(*lockX, Engine::CameraStage::Aim, {5, 5, 5}, 0.02f), Vector3(5, 5, 5));
    controller->LockXPositionCamera();
    EXPECT_EQ(run(*lockX, Engine::CameraStage::Body, {5, 5, 5}, 0.02f), Vector3(5, 5, 5));
    controller->NotLockXPositionCamera();
    EXPECT_EQ(run(*lockX, Engine::CameraStage::Body, {5, 5, 5}, 0.02f), Vector3(2, 5, 5));

    lockY->m_YPosition = 8.0f;
    lockY->m_isFollowY = true;
    // While the flag is on, the stored height 8 replaces the raw 2.
    EXPECT_EQ(run(*lockY, Engine::CameraStage::Body, {0, 2, 0}, 0.02f), Vector3(0, 8, 0));
    controller->NotLockYPositionCamera();
    // Released, the height eases from 8 toward the raw 2. A step of 0.05 covers half of the gap of
    // 6 and gives 5, which is stored so that the next step continues from there.
    EXPECT_NEAR(run(*lockY, Engine::CameraStage::Body, {0, 2, 0}, 0.05f).y, 8.0f - 6.0f * 0.5f, 1e-5f);
    EXPECT_NEAR(lockY->m_YPosition, 5.0f, 1e-5f);
}

}  // namespace
