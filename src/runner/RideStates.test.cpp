// The rides over the special stretches of a level: the balance beam, the drone,
// the slide chute and the rolling logs.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/flow/GameEvents.h"
#include "core/saves/Saves.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/AnimatorTestHelpers.h"
#include "runner/BeamMovement.h"
#include "runner/BeamRotateMovement.h"
#include "runner/DroneMovement.h"
#include "runner/FallMovementState.h"
#include "runner/IdleState.h"
#include "runner/PhysicsMovement.h"
#include "runner/PlayerSystem.h"
#include "runner/RunnerTestScene.h"
#include "runner/SlideMovement.h"
#include "runner/SurfaceSlider.h"
#include "runner/obstacles/DroneObstacle.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;

// Shared by the floor's layer, the layer's name and the handler's mask, 1 << 8 = 256.
constexpr int ROAD = 8;

// Common ground for the rides. A test makes its floor, calls Build, then StartRunning, and enters
// a ride through a way event or a direct switch. Time advances in whole physics steps of 0.02 s,
// so distances can be reckoned as speed x steps x 0.02.
class RideStatesTest : public Jolvo::Testing::RunnerTestScene {
protected:
    void SetUp() override {
        RunnerTestScene::SetUp();
        Engine::LayerMask::Define(ROAD, "Road");
        // The tests reckon with these numbers: 20 is the beam's tilt limit, 16 and 1.5 give the
        // slide's speed and its uphill factor, 6 is the speed on the logs, and 1.8 bounds the
        // swipes.
        Manager(R"({"_speedForward": 5, "_speedSide": 5, "_clampX": 1.8, "_screenWidth": 0,
                    "_speedSideBeam": 2, "_speedForwardBeam": 5, "_angleBeam": 20,
                    "_speedAngleSideBeam": 8, "_inputSensitivityBeam": {"keys": [{"time": 0, "value": 1}]},
                    "_speedForwardSlide": 16, "_speedSideSlide": 2, "_multiplayForward": 1.5,
                    "_speedForwardDown": -0.1, "_durationDamageSlide": 0.5, "_damageSlide": 1,
                    "_speedForwardBeamsRotate": 6, "_swipeDeltaOffset": 1})");
        WriteAsset("Settings/TouchSettings", R"({"_isHoldDown": true})");
        // Mount and dismount last 0.5 s, or 25 steps, each. The curves run from 0 to 1 and back to
        // 0, so the character rises to height 3 and comes down again.
        WriteAsset("Settings/Drone", R"({"_speedForward": 9, "_mountDuration": 0.5, "_elevation": 3,
            "_mountCurve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]},
            "_dismountDuration": 0.5,
            "_dismountCurve": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]}})");
        auto* camera = Engine::GameObject::Create("Main Camera");
        camera->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
        camera->AddComponent<Engine::Camera>();
    }
    void TearDown() override {
        // Tests end with the finger still down, and Input is reached through static calls, so it
        // is lifted here to keep the press out of the next test.
        Engine::Input::PointerUp(0);
        RunnerTestScene::TearDown();
    }
    // A road box whose top is at y 0, `width` wide, from z -5 to `length` - 5.
    Engine::BoxCollider& Floor(float width, float length) {
        auto* go = Engine::GameObject::Create("Floor");
        go->SetLayer(ROAD);
        // For a length of 60 the centre is at z 25 and the box reaches from -5 to 55, so the beam
        // way's end at z 40 still lies on it.
        go->GetTransform().SetPosition(Vector3(0.0f, -0.5f, length / 2.0f - 5.0f));
        auto& box = go->AddComponent<Engine::BoxCollider>();
        box.SetSize(Vector3(width, 1.0f, length));
        return box;
    }
    // Each test makes its floor first, so that the character has ground under it when idle starts.
    void Build(float health = 10.0f) {
        auto* root = Engine::GameObject::Create("Player");
        body = &root->AddComponent<Engine::Rigidbody>();
        body->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
        auto& capsule = root->AddComponent<Engine::CapsuleCollider>();
        capsule.SetRadius(0.2f);
        capsule.SetHeight(2.0f);
        capsule.SetCenter(Vector3(0.0f, 1.0f, 0.0f));
        auto* model = Engine::GameObject::CreateChild("Model", root->GetTransform());
        // In place before Setup runs, so the state machine has no skin to wait for.
        model->AddComponent<Engine::Animator>().SetRuntimeAnimatorController(
            Engine::Testing::SampleCharacterController());
        auto& animations = root->AddComponent<PlayerAnimations>();
        auto& slider = root->AddComponent<SurfaceSlider>();
        handler = &root->AddComponent<PlayerHandler>();
        handler->SetRootPlayer(&model->GetTransform());
        handler->SetSurfaceSlider(&slider);
        handler->SetLayerMask(Engine::LayerMask(1 << ROAD));
        handler->SetPlayerAnimations(&animations);
        input = &Engine::GameObject::Create("TouchInput")->AddComponent<TouchInput>();
        input->SetTouchSettings(Engine::AssetReference("Settings/TouchSettings"));
        input->SetPlayerTransform(&root->GetTransform());
        system = &Engine::GameObject::Create("PlayerSystem")->AddComponent<PlayerSystem>();
        system->SetTouchInput(input);
        system->SetPlayerSettings(Engine::AssetReference("Settings/PlayerSettings"));
        handler->Setup(std::make_unique<HealthSystem>(30.0f, -2.0f, health), system);
        system->StartCoroutine(system->Setup(handler, nullptr));
        StepFrames(3);
    }
    // Each frame lasts exactly one fixed step, which keeps frames and physics steps in pace.
    void Steps(int n) { StepFrames(n, Engine::Time::FixedDeltaTime()); }
    // Presses where the last drag ended, since `pointerX` is kept between presses; a jump of the
    // pointer would look like a drag.
    void Down() {
        Engine::Input::PointerDown(0, Vector2(pointerX, 600));
        Steps(3);
    }
    void Up() {
        Engine::Input::PointerUp(0);
        Steps(2);
    }
    // Moves the pointer from its last place and runs one step, so `dx` is in pixels per step.
    void Drag(float dx) {
        pointerX += dx;
        Engine::Input::PointerMove(0, Vector2(pointerX, 600));
        Steps(1);
    }
    // Running needs both the game start event and a held finger. A failed ASSERT_EQ leaves only
    // this helper, not the test.
    void StartRunning() {
        GameEvents::OnGameStart.Invoke();
        Down();
        ASSERT_EQ(Current(), "PhysicsMovement");
    }
    std::string Current() const { return std::string(system->GetCurrentState()->Name()); }
    template <class T>
    T& State(std::size_t index) const {
        // The cast is unchecked: `index` must be the place of a T in the fixed state order, such
        // as 8 for BeamMovement or 18 for DroneMovement.
        return static_cast<T&>(*system->AllStates()[index]);
    }

    Engine::Rigidbody* body = nullptr;
    PlayerHandler* handler = nullptr;
    TouchInput* input = nullptr;
    PlayerSystem* system = nullptr;
    float pointerX = 540.0f;
};

// The way runs along z from 1 to 40 at x 0. The beam's collider goes with it so that it can be
// switched off when the character falls.
std::shared_ptr<ObstaclePosition> BeamWay(Engine::Collider& beam) {
    auto way = std::make_shared<ObstaclePosition>();
    way->StartPosition = Vector3(0.0f, 0.0f, 1.0f);
    way->EndPosition = Vector3(0.0f, 0.0f, 40.0f);
    way->TypeObstacle = TypeObstaclePositiv::Beam;
    way->ColliderObstacle = &beam;
    return way;
}

// Five rides share one scene and one machine, so each case first undoes what the one before it
// left behind. A ride is watched for at most 150 steps, 3 s, or until the beam is lost.
TEST_F(RideStatesTest, TheBeamIsLostOnceTheTiltPassesItsLimit) {
    struct Case {
        const char* name;
        bool finger;
        float dragPerStep;  // pixels
        bool falls;
        int side;  // the sign of the tilt at the end (0: upright)
    };
    const Case cases[] = {
        {"a drag to the right tips it to the left of its balance", true, 20.0f, true, -1},
        {"a drag to the left", true, -20.0f, true, 1},
        {"a small drag tilts it but not past the limit", true, 1.0f, false, -1},
        {"a held finger without a drag keeps it upright", true, 0.0f, false, 0},
        {"no finger: the tilt grows by itself", false, 0.0f, true, 2},  // 2: either side
    };
    Engine::BoxCollider& beam = Floor(0.5f, 60.0f);
    Build();
    auto& state = State<BeamMovement>(8);
    int starts = 0, stops = 0;
    auto started = GameEvents::OnBeamStart.Subscribe([&](PlayerHandler* p) {
        EXPECT_EQ(p, handler);
        ++starts;
    });
    auto stopped = GameEvents::OnBeamStop.Subscribe([&] { ++stops; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case that fell has left the collider off, and the next one needs the beam to stand on.
        beam.SetEnabled(true);
        // Starts 0.3 to the side, so that the check of x below shows the walk to the way's start.
        body->SetPosition(Vector3(0.3f, 0.0f, 0.0f));
        body->SetVelocity(Vector3::Zero());
        Steps(2);
        StartRunning();
        handler->OnMovePosition.Invoke(BeamWay(beam));
        ASSERT_EQ(Current(), "BeamMovement");
        // It walks to the start first, then onto the beam.
        Steps(30);
        ASSERT_TRUE(state.IsStartPosition());
        EXPECT_NEAR(body->Position().x, 0.0f, 0.2f);
        // Lifted only now, because StartRunning and the walk to the start use a held finger.
        if (!c.finger) Up();
        float angle = 0.0f;
        bool fell = false;
        for (int i = 0; i < 150 && !fell; ++i) {
            // Read before the step, because the step that loses the beam also leaves this state.
            // After a fall it therefore holds the last tilt before the loss.
            angle = state.AnglePlayer();
            if (c.dragPerStep != 0.0f)
                Drag(c.dragPerStep);
            else
                Steps(1);
            fell = Current() != "BeamMovement";
        }
        EXPECT_EQ(fell, c.falls);
        // Exact equality is meant: with the finger held and no drag the tilt must not move at all.
        if (c.side == 0) {
            EXPECT_EQ(angle, 0.0f);
        }
        // Side 2 passes both checks by, as the beam may be lost to either side when no finger
        // steers.
        if (c.side == 1 || c.side == -1) {
            EXPECT_EQ(angle > 0.0f ? 1 : -1, c.side) << angle;
        }
        if (fell) {
            // The angle is one step old, so it may still be just short of the limit of 20.
            EXPECT_GE(std::fabs(angle), 19.0f);
            EXPECT_EQ(Current(), "FallMovementState");
            // The beam lets it drop past.
            EXPECT_FALSE(beam.Enabled());
            EXPECT_FALSE(State<FallMovementState>(2).IsMove());
        } else {
            EXPECT_LT(std::fabs(angle), 20.0f);
            EXPECT_TRUE(beam.Enabled());
            // The tilt is the model root's roll, which the heads-up display's arrow reads.
            const float roll = handler->RootPlayer()->EulerAngles().z;
            // Euler angles are read as 0 to 360 while the tilt is signed: a roll of 350 stands for
            // -10.
            EXPECT_NEAR(roll > 180.0f ? roll - 360.0f : roll, state.AnglePlayer(), 0.01f);
        }
        Engine::Input::PointerUp(0);
        // Leaves the beam even when the case did not fall, so that the next StartRunning begins
        // from idle.
        system->SwitchState<IdleState>();
    }
    // One start and one stop for each case. Two of the five end by the switch to idle and not by a
    // fall, so the stop event has to come on that path too.
    EXPECT_EQ(starts, 5);
    EXPECT_EQ(stops, 5);
}

TEST_F(RideStatesTest, OnTheSixthLevelWithTheSwitchTheBeamCannotBeLost) {
    // Five completed levels make the sixth the current one. Both saved values are set before
    // Build, so they are there when the states are made.
    Modules::Saves::Saves::LevelComplete().SetValue(5);
    Modules::Saves::Saves::ValueBeamFail().SetValue("beam_cant_fail");
    Engine::BoxCollider& beam = Floor(0.5f, 60.0f);
    Build();
    auto& state = State<BeamMovement>(8);
    EXPECT_TRUE(state.IsInvincible());
    StartRunning();
    handler->OnMovePosition.Invoke(BeamWay(beam));
    Steps(30);
    // The same drag of 20 pixels a step that loses the beam in the first case above, here kept up
    // for all 150 steps.
    for (int i = 0; i < 150; ++i) Drag(20.0f);
    EXPECT_EQ(Current(), "BeamMovement");
    // The tilt is held just inside the limit of 20, with the sign that a drag to the right gives.
    EXPECT_NEAR(state.AnglePlayer(), -19.8f, 1e-4f);
    // Past the end it runs on.
    Engine::Input::PointerMove(0, Vector2(pointerX, 600));
    // The 39 units of the way take about 8 s at speed 5; the bound of 1500 steps, 30 s, only keeps
    // a stuck ride from looping forever.
    for (int i = 0; i < 1500 && Current() == "BeamMovement"; ++i) Steps(1);
    EXPECT_EQ(Current(), "PhysicsMovement");
    EXPECT_GT(body->Position().z, 40.0f);
}

// Adds a drone with its mount point at z 2 and its dismount point at z 12. MakeDrone calls Build
// itself and returns while the character is still running towards the drone.
class DroneRideTest : public RideStatesTest {
protected:
    void MakeDrone() {
        Floor(5.0f, 100.0f);
        auto* root = Engine::GameObject::Create("Drone");
        drone = &root->AddComponent<DroneObstacle>();
        auto* mount = Engine::GameObject::CreateChild("Mount", root->GetTransform());
        mount->GetTransform().SetPosition(Vector3(0.0f, 0.0f, 2.0f));
        auto* dismount = Engine::GameObject::CreateChild("Dismount", root->GetTransform());
        dismount->GetTransform().SetPosition(Vector3(0.0f, 0.0f, 12.0f));
        rig = Engine::GameObject::CreateChild("DroneRig", root->GetTransform());
        drone->SetMountPosition(&mount->GetTransform());
        drone->SetDismountPosition(&dismount->GetTransform());
        drone->SetDroneRig(rig);
        drone->SetSettings(Engine::AssetReference("Settings/Drone"));
        Build();
        StartRunning();
        // The way comes from the obstacle itself, so its own positions and type choose the ride,
        // unlike the hand-made beam way.
        handler->OnMovePosition.Invoke(drone->GetPositionWay(*handler));
        ASSERT_EQ(Current(), "DroneMovement");
    }
    DroneObstacle* drone = nullptr;
    Engine::GameObject* rig = nullptr;
};

// Follows one ride through its phases in order: run, mount, flight, dismount. Each wait is
// bounded, so a phase that never ends fails the next check and does not hang the test.
TEST_F(DroneRideTest, ARideRunsToTheDroneFliesOverAndIsSetDownStanding) {
    MakeDrone();
    auto& ride = State<DroneMovement>(18);
    for (int i = 0; i < 100 && ride.IsRunTowards(); ++i) Steps(1);
    ASSERT_TRUE(ride.IsMounting());
    EXPECT_NEAR(body->Position().z, 2.0f, 0.1f);
    EXPECT_FALSE(body->UseGravity());
    // 30 steps are 0.6 s.
    Steps(30);  // past the 0.5 s mount
    ASSERT_TRUE(ride.IsFlying());
    // The mount curve ends at 1, so the height is 1 x 3 above a floor at 0.
    EXPECT_NEAR(body->Position().y, 3.0f, 0.2f);
    // Lifting the finger hovers in place.
    Up();
    // Taken after the two steps in Up, so the lift of the finger has already been handled.
    const Vector3 hover = body->Position();
    Steps(20);
    EXPECT_NEAR(body->Position().z, hover.z, 1e-3f);
    EXPECT_NEAR(body->Position().y, hover.y, 1e-3f);
    Down();
    const float z = body->Position().z;
    Steps(25);
    // 25 steps are 0.5 s, so 9 x 0.5 = 4.5 units.
    EXPECT_NEAR(body->Position().z - z, 9.0f * 0.5f, 0.3f);  // the drone's forward speed
    for (int i = 0; i < 200 && ride.IsFlying(); ++i) Steps(1);
    ASSERT_TRUE(ride.IsDismounting());
    EXPECT_GT(body->Position().z, 12.0f);
    // The rig must hang from the drone object when the dismount begins, so that it does not go on
    // with the character.
    EXPECT_EQ(&rig->GetTransform().Parent()->GetGameObject(), &drone->GetGameObject());
    Steps(30);  // past the 0.5 s dismount
    // Both states are accepted: the finger is still down, so idle may already have passed into
    // running.
    EXPECT_EQ(Current() == "IdleState" || Current() == "PhysicsMovement", true) << Current();
    EXPECT_TRUE(body->UseGravity());
    EXPECT_NEAR(body->Position().y, 0.0f, 0.1f);
}

TEST_F(DroneRideTest, ARideInterruptedByAHitGivesTheBodyItsGravityBack) {
    MakeDrone();
    auto& ride = State<DroneMovement>(18);
    for (int i = 0; i < 100 && !ride.IsMounting(); ++i) Steps(1);
    // 10 steps are 0.2 s, so the hit lands in the middle of the 0.5 s mount, while gravity is off.
    Steps(10);
    ASSERT_FALSE(body->UseGravity());
    handler->PunchPlayer(Vector3::Back());
    EXPECT_EQ(Current(), "StandUpState");
    // The ride never reaches its dismount here, so gravity has to come back on the way out of the
    // interrupted state.
    EXPECT_TRUE(body->UseGravity());
}

TEST_F(RideStatesTest, TheSlideGoesAtItsSpeedHurtsEachPeriodAndFollowsTheGround) {
    Floor(5.0f, 100.0f);
    Build(10.0f);
    StartRunning();
    system->SwitchState<SlideMovement>();
    const float z = body->Position().z;
    // 55 steps are 1.1 s, which gives 16 x 1.1 = 17.6 units and two full damage periods of 0.5 s:
    // 10 - 2 x 1 = 8. The extra 0.1 s keeps the count clear of the edge of a period.
    Steps(55);
    EXPECT_EQ(Current(), "SlideMovement");
    EXPECT_NEAR(body->Position().z - z, 16.0f * 1.1f, 0.1f);
    // Hurt every 0.5 s.
    EXPECT_EQ(handler->GetWeight(), 8.0f);

    // One step's offset by the drag's direction against the ground.
    const auto& settings = *system->PlayerSettings();
    const float a = 0.3f;
    // A normal leaning back against the travel means uphill, one leaning forward means downhill.
    // Flat gives 16 x 0.02 = 0.32 forward and uphill 1.5 x 0.32 = 0.48. Downhill keeps 0.32 and
    // adds -0.1 in y, which is not scaled by the step time.
    const struct {
        const char* name;
        Vector3 normal;
        Vector3 expected;
    } cases[] = {
        {"flat", Vector3::Up(), Vector3(0.0f, 0.0f, 16.0f * 0.02f)},
        {"uphill", Vector3(0.0f, std::cos(a), -std::sin(a)), Vector3(0.0f, 0.0f, 1.5f * 16.0f * 0.02f)},
        {"downhill", Vector3(0.0f, std::cos(a), std::sin(a)), Vector3(0.0f, -0.1f, 16.0f * 0.02f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 offset = SlideMovement::SlideOffset(Vector3::Forward(), c.normal, 0.0f, 1.0f, 0.02f,
                                                          2.0f, 16.0f, settings);
        EXPECT_NEAR(offset.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(offset.y, c.expected.y, 1e-5f);
        EXPECT_NEAR(offset.z, c.expected.z, 1e-5f);
    }
}

TEST_F(RideStatesTest, RollingLogsRollAheadAndASwipeNearASideLimitDoesNothing) {
    Floor(5.0f, 100.0f);
    Build();
    StartRunning();
    system->SwitchState<BeamRotateMovement>();
    auto& logs = State<BeamRotateMovement>(16);
    const float z = body->Position().z;
    // 50 steps are 1 s, so the distance equals the speed of 6 and the turns equal the rate of 4.
    Steps(50);
    EXPECT_NEAR(body->Position().z - z, 6.0f, 0.2f);
    EXPECT_NEAR(logs.TimeRotate(), 4.0f, 0.1f);  // RotateBeamsSpeed turns a second, the fallback 4
    // Each swipe shifts x by 1. From 1 another swipe to the right would reach 2, past the limit of
    // 1.8, so x stays at 1; the left side mirrors this at -1.
    const struct {
        float direction;
        float x;
    } swipes[] = {{1.0f, 1.0f}, {1.0f, 1.0f}, {-1.0f, 0.0f}, {-1.0f, -1.0f}, {-1.0f, -1.0f}};
    // The rows build on each other, as x carries over, and no step is run between a swipe and its
    // check: the move takes effect at once.
    for (const auto& s : swipes) {
        logs.Swipe(s.direction);
        EXPECT_NEAR(body->Position().x, s.x, 1e-4f);
    }
}

}  // namespace
