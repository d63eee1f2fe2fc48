// The states of the main road: stand, run, fall and die, with sneak zones,
// treadmills, side clamps, jumps and the ground normal under the character.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/flow/GameEvents.h"
#include "core/ui/DataProvider.h"
#include "engine/anim/AnimationAssets.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/AnimatorTestHelpers.h"
#include "engine/testing/LogCapture.h"
#include "runner/DeadState.h"
#include "runner/FallMovementState.h"
#include "runner/HoleGetStack.h"
#include "runner/HoleJumpState.h"
#include "runner/IdleState.h"
#include "runner/JumpState.h"
#include "runner/MovementFinish.h"
#include "runner/PhysicsMovement.h"
#include "runner/PlayerSystem.h"
#include "runner/RunnerTestScene.h"
#include "runner/SurfaceSlider.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;

// A layer index, not a mask: the handler's mask is built from it as 1 << 8, and floors must carry
// this layer to count as ground.
constexpr int ROAD = 8;

// Builds a small playable scene and drives it through touches and game events. A test usually
// calls StartRunning, then steps physics and reads the state name, the body or the loss counter.
class RunnerStatesTest : public Jolvo::Testing::RunnerTestScene {
protected:
    // Some tests call this again after TearDown to get a fresh scene, so whatever a case may
    // change has to be set here and not only at the field's declaration.
    void SetUp() override {
        RunnerTestScene::SetUp();
        Engine::LayerMask::Define(ROAD, "Road");
        // The expected numbers below rest on these settings: 5 units a second, x within 1.8, a
        // death of 1 second, a treadmill period of 0.5 seconds, and a speed table with entries for
        // ids 0 and 1 only.
        Manager(R"({"_speedForward": 5, "_speedSide": 5, "_clampX": 1.8, "_durationDeath": 1.0,
                    "_treadmillTime": 0.5, "_damagePerSecRun": 1, "_screenWidth": 0,
                    "_arraySpeedAnim": [1.0, 1.1]})");
        WriteAsset("Settings/TouchSettings", R"({"_isHoldDown": true})");
        auto* camera = Engine::GameObject::Create("Main Camera");
        camera->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
        camera->AddComponent<Engine::Camera>();
        // Centred at z 40 with length 100, the road runs from z -10 to 90, so the runner at z 0
        // has ground behind and well ahead.
        Floor(Vector3(0.0f, 0.0f, 40.0f), 100.0f);

        root = Engine::GameObject::Create("Player");
        body = &root->AddComponent<Engine::Rigidbody>();
        body->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
        auto& capsule = root->AddComponent<Engine::CapsuleCollider>();
        capsule.SetRadius(0.5f);
        capsule.SetHeight(2.0f);
        // A height of 2 centred at 1 puts the capsule's bottom at the root's origin, so a standing
        // body has y near 0.
        capsule.SetCenter(Vector3(0.0f, 1.0f, 0.0f));
        // The model is a child of the body, so it can turn for the animation while the body's own
        // rotation stays frozen.
        auto* model = Engine::GameObject::CreateChild("Model", root->GetTransform());
        animator = &model->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(Engine::Testing::SampleCharacterController());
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
        handler->Setup(std::make_unique<HealthSystem>(30.0f, -2.0f, 0.0f), system);
        // Reset here because tests that loop over cases rebuild the scene within one test and
        // count the losses of each case from zero.
        lost = 0;
        loses = GameEvents::OnGameLose.Subscribe([this] { ++lost; });
        system->StartCoroutine(system->Setup(handler, nullptr));
        // The setup runs as a coroutine, so a few frames pass before a test looks at the current
        // state.
        StepFrames(3);
    }
    // The subscription's lambda holds this fixture, so it ends before the scene does. The finger
    // is lifted because the input is reached through static calls and a press left by one case
    // could carry into the next.
    void TearDown() override {
        loses.Unsubscribe();
        Engine::Input::PointerUp(0);
        RunnerTestScene::TearDown();
    }
    // A road box whose top is at the centre's height, 5 wide.
    Engine::GameObject* Floor(Vector3 topCentre, float length, float thickness = 1.0f) {
        auto* go = Engine::GameObject::Create("Floor");
        go->SetLayer(ROAD);
        // The box is placed by its centre, so it goes half a thickness below the wanted top: a top
        // at -8 with thickness 40 puts the centre at -28.
        go->GetTransform().SetPosition(topCentre - Vector3(0.0f, thickness / 2.0f, 0.0f));
        go->AddComponent<Engine::BoxCollider>().SetSize(Vector3(5.0f, thickness, length));
        return go;
    }
    // Steps with one physics step per frame.
    void Steps(int n) { StepFrames(n, Engine::Time::FixedDeltaTime()); }
    // Leaves the finger down: the runner keeps its touch until Up or TearDown.
    void Down() {
        Engine::Input::PointerDown(0, Vector2(540, 600));
        // The input is read after the physics step: the touch-down frame keeps the
        // direction, the next one sets it, and the step after that runs.
        Steps(3);
    }
    // Steps after each move, so the input sees a row of small moves and not one leap. Drag(20, 40)
    // covers 800 pixels in 40 steps.
    void Drag(float dx, int frames) {
        for (int i = 0; i < frames; ++i) {
            pointerX += dx;
            Engine::Input::PointerMove(0, Vector2(pointerX, 600));
            Steps(1);
        }
    }
    // As in Down, the input is read after the physics step, so the release needs a second step to
    // reach the movement.
    void Up() {
        Engine::Input::PointerUp(0);
        Steps(2);
    }
    std::string Current() const { return std::string(system->GetCurrentState()->Name()); }
    // The cast is unchecked and relies on the run state being at index 1 of the system's list; a
    // change in the order of the states must be followed here.
    PhysicsMovement& Run() const { return static_cast<PhysicsMovement&>(*system->AllStates()[1]); }
    // The start notice comes before the touch because standing ignores a finger until the level
    // has started. A failed ASSERT_EQ leaves only this helper, not the test that called it.
    void StartRunning() {
        GameEvents::OnGameStart.Invoke();
        Down();
        ASSERT_EQ(Current(), "PhysicsMovement");
    }
    // The speeds 2 and 1 differ from the 5 of the settings, so a test can tell which are in force.
    // A speedAnimation of 0 makes a plain zone; the tests pass 1 for a treadmill.
    static SneakEventArgs Zone(float speedAnimation) {
        SneakEventArgs args;
        args.SpeedForward = 2.0f;
        args.SpeedSide = 1.0f;
        args.InfSneak.AnimationState = AnimationState::Sneak;
        args.InfSneak.AnimationParametrs = AnimationParametrs::AnimSpeed;
        args.InfSneak.SpeedAnimation = speedAnimation;
        return args;
    }

    // These pointers do not own their objects, and each SetUp sets them anew. A pointer or
    // reference taken from them before a TearDown must not be used after it.
    Engine::GameObject* root = nullptr;
    Engine::Rigidbody* body = nullptr;
    Engine::Animator* animator = nullptr;
    PlayerHandler* handler = nullptr;
    TouchInput* input = nullptr;
    PlayerSystem* system = nullptr;
    // Starts at the x where Down touches, so the first drag begins at the touch point.
    float pointerX = 540.0f;
    int lost = 0;
    Engine::Subscription loses;
};

TEST_F(RunnerStatesTest, AHeldFingerRunsAboutFiveUnitsInOneSecondAndLiftingItStands) {
    ASSERT_EQ(Current(), "IdleState");
    StartRunning();
    const float z = body->Position().z;
    // 50 steps of 0.02 s make one second. The tolerance of 0.15 is one and a half steps of 0.1
    // units, which leaves room for the step on which the run begins.
    Steps(50);
    EXPECT_EQ(Current(), "PhysicsMovement");
    EXPECT_NEAR(body->Position().z - z, 5.0f, 0.15f);
    EXPECT_NEAR(body->Position().x, 0.0f, 0.001f);
    Up();
    EXPECT_EQ(Current(), "IdleState");
    Steps(2);
    EXPECT_NEAR(body->Velocity().x, 0.0f, 1e-4f);
    EXPECT_NEAR(body->Velocity().z, 0.0f, 1e-4f);
    const float stood = body->Position().z;
    // 20 steps would cover 2 units at running speed, so a body that still moved would be far
    // outside the tolerance.
    Steps(20);
    EXPECT_NEAR(body->Position().z, stood, 0.01f);
    // The start tap stays for the level: a finger runs again at once.
    Down();
    EXPECT_EQ(Current(), "PhysicsMovement");
}

// Each case sends its notices before the touch, then holds and drags a finger; the only question
// is whether the run state is reached.
TEST_F(RunnerStatesTest, IdleWaitsForTheStartTapOutsideAPauseAndNeverRunsAfterTheFinish) {
    struct Case {
        const char* name;
        std::function<void(PlayerHandler&)> before;
        bool runs;
    };
    const Case cases[] = {
        {"no start tap", [](PlayerHandler&) {}, false},
        {"a start tap", [](PlayerHandler&) { GameEvents::OnGameStart.Invoke(); }, true},
        {"a start tap during a pause",
         [](PlayerHandler&) {
             // The pause is sent first, so the start notice arrives while it lasts and must not
             // count.
             GameEvents::OnPauseGame.Invoke();
             GameEvents::OnGameStart.Invoke();
         },
         false},
        {"a pause ended",
         [](PlayerHandler&) {
             // No start notice is sent in this case: the end of the pause alone is expected to let
             // a finger run.
             GameEvents::OnPauseGame.Invoke();
             GameEvents::OnUnPauseGame.Invoke();
         },
         true},
        {"a start tap after the finish",
         [](PlayerHandler& h) {
             GameEvents::OnGameStart.Invoke();
             h.AlternativeFinish(1.0f);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already called SetUp once and will call TearDown once at the end, so
        // tearing down first keeps the pairs balanced and gives each case a new scene.
        TearDown();
        SetUp();
        c.before(*handler);
        Down();
        // Gives a case that should keep standing three more steps, with a moving finger, in which
        // it could wrongly start.
        Drag(20.0f, 3);
        EXPECT_EQ(Current() == "PhysicsMovement", c.runs);
    }
}

TEST_F(RunnerStatesTest, SteeringStaysWithinTheSideClampsOfTheSettingsOrOfAWallZone) {
    StartRunning();
    // The drag is much longer than the road is wide, so the body ends at the clamp and its x shows
    // the limit itself.
    Drag(20.0f, 40);
    EXPECT_NEAR(body->Position().x, 1.8f, 0.01f);
    handler->OnClampVerticalWell(true, Vector2(-0.5f, 0.5f));
    Drag(-20.0f, 40);
    EXPECT_NEAR(body->Position().x, -0.5f, 0.01f);
    // The same range is passed when leaving the zone, but false must bring back the limits of the
    // settings: x now passes -0.5 and stops at -1.8.
    handler->OnClampVerticalWell(false, Vector2(-0.5f, 0.5f));
    Drag(-20.0f, 40);
    EXPECT_NEAR(body->Position().x, -1.8f, 0.01f);
}

TEST_F(RunnerStatesTest, RunningOffAnEdgeFallsFasterThanGravityAndLandsRunning) {
    // Removed at once, and before the new floors are made, since they bear the same name and Find
    // could return one of them.
    Engine::Object::DestroyImmediate(Engine::GameObject::Find("Floor"));
    Floor(Vector3(0.0f, 0.0f, 0.0f), 6.0f);            // ends at z 3
    Floor(Vector3(0.0f, -8.0f, 25.0f), 44.0f, 40.0f);  // a lower road ahead, deep for the fall's speed
    StartRunning();
    // The limit of 200 steps is 4 seconds, so a runner that never falls fails the test and does
    // not hang it.
    ASSERT_TRUE(Driver().StepUntil([&] { return Current() == "FallMovementState"; }, 200,
                                   Engine::Time::FixedDeltaTime()));
    // The road ends at z 3, so a fall that begins before z 2 would mean the ground was lost too
    // early.
    EXPECT_GT(body->Position().z, 2.0f);
    Steps(3);
    // Three steps of gravity alone give about -0.6; each step's impulse adds -10.
    EXPECT_LT(body->Velocity().y, -20.0f);
    ASSERT_TRUE(Driver().StepUntil([&] { return Current() != "FallMovementState"; }, 200,
                                   Engine::Time::FixedDeltaTime()));
    EXPECT_EQ(Current(), "PhysicsMovement");  // the finger is still down
}

TEST_F(RunnerStatesTest, AFallFromABeamNeitherSteersNorMovesForwardButIsPushedDown) {
    body->SetPosition(Vector3(0.0f, 30.0f, 0.0f));
    // Without gravity the speed comes from the fall's own push alone, which lets the last check
    // name an exact value.
    body->SetUseGravity(false);
    GameEvents::OnGameStart.Invoke();
    Down();
    // The state is entered by hand with a provider holding false. With that value the drag below
    // must leave both x and z at 0.
    system->SwitchState<FallMovementState>(
        std::make_shared<Modules::UI::DataProvider>(std::initializer_list<std::any>{false}));
    Drag(20.0f, 5);
    EXPECT_EQ(Current(), "FallMovementState");
    EXPECT_NEAR(body->Position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(body->Position().z, 0.0f, 1e-4f);
    // Five steps with a push of -10 each give -50.
    EXPECT_NEAR(body->Velocity().y, -50.0f, 0.01f);
}

// The loss comes once, strictly after the death duration, and never once the
// character has finished.
TEST_F(RunnerStatesTest, ADeathLosesTheLevelOnceAfterTheDurationUnlessFinished) {
    for (bool finished : {false, true}) {
        SCOPED_TRACE(finished ? "finished" : "not finished");
        TearDown();
        SetUp();
        StartRunning();
        // A finished runner is put into DeadState directly, while the other case gets there
        // through the health system, as a real death would. Both then wait the same time, so only
        // the finish can explain the difference in losses.
        if (finished) {
            handler->AlternativeFinish(1.0f);
            ASSERT_EQ(Current(), "MovementFinish");
            system->SwitchState<DeadState>();
        } else {
            handler->GetHealthSystem()->OnFullDamage();
        }
        ASSERT_EQ(Current(), "DeadState");
        Steps(49);  // 0.98 s
        EXPECT_EQ(lost, 0);
        // 52 steps are 1.04 s, just past the duration of 1 second.
        Steps(3);
        EXPECT_EQ(lost, finished ? 0 : 1);
        // Two more seconds show that the loss is not sent again.
        Steps(100);
        EXPECT_EQ(lost, finished ? 0 : 1);
    }
}

TEST_F(RunnerStatesTest, ADeathToldWhileStandingIsNotLostWhenTheRunStarts) {
    GameEvents::OnGameStart.Invoke();
    // The handler is marked dead, but the state does not change until the touch starts the run,
    // which then has to notice the earlier death by itself.
    handler->GetHealthSystem()->OnFullDamage();
    EXPECT_TRUE(handler->IsDead());
    EXPECT_EQ(Current(), "IdleState");  // standing does not hear it
    Down();
    EXPECT_EQ(Current(), "DeadState");
    // 60 steps are 1.2 s, enough for the death duration of 1 second to pass.
    Steps(60);
    EXPECT_EQ(lost, 1);
}

TEST_F(RunnerStatesTest, RunAnimationIdFollowsTheWeightByAnimationSet) {
    struct Case {
        int weight, current;
        bool oldSet, runNew;
        int id;
    };
    // In the old set, weights 0 and 4 keep the current id (2 and 1), while -1, 1 and 5 give 0, 1
    // and 2, and 3 gives 3 with runNew. In the new set the id rises at 7, 14 and 21: 6 is still 10
    // and 13 still 11.
    const Case cases[] = {
        {-1, 2, true, false, 0},   {1, 0, true, false, 1},    {3, 0, true, true, 3},
        {0, 2, true, false, 2},    {4, 1, true, false, 1},    {5, 0, true, false, 2},
        {-2, 0, false, false, 10}, {6, 0, false, false, 10},  {7, 0, false, false, 11},
        {13, 0, false, false, 11}, {14, 0, false, false, 12}, {21, 0, false, false, 13},
    };
    // The weight and the set are added to the message because the loop has no trace to tell which
    // row failed.
    for (const Case& c : cases)
        EXPECT_EQ(PhysicsMovement::RunId(c.weight, c.current, c.oldSet, c.runNew), c.id)
            << c.weight << (c.oldSet ? " old" : " new");
}

TEST_F(RunnerStatesTest, OverlappingSneakZonesKeepSneakingUntilTheLastIsLeft) {
    StartRunning();
    // Two zones are entered before one is left, as where zones overlap. The first leaving must not
    // end the sneaking, so entries and leavings have to balance.
    handler->OnSneakPlayer.Invoke(*handler, Zone(0.0f));
    handler->OnSneakPlayer.Invoke(*handler, Zone(0.0f));
    EXPECT_TRUE(Run().IsSneak());
    EXPECT_EQ(Run().SpeedForwardCurrent(), 2.0f);
    handler->OnNotSneakPlayer.Invoke(*handler);
    EXPECT_TRUE(Run().IsSneak());
    handler->OnNotSneakPlayer.Invoke(*handler);
    EXPECT_FALSE(Run().IsSneak());
    // Both speeds return to those of the settings, not to those of the zone left first.
    EXPECT_EQ(Run().SpeedForwardCurrent(), 5.0f);
    EXPECT_EQ(Run().SpeedSideCurrent(), 5.0f);
}

TEST_F(RunnerStatesTest, LiftingTheFingerStandsInAPlainZoneButTheTreadmillKeepsRunning) {
    for (float speedAnimation : {0.0f, 1.0f}) {
        SCOPED_TRACE(speedAnimation);
        TearDown();
        SetUp();
        StartRunning();
        handler->OnSneakPlayer.Invoke(*handler, Zone(speedAnimation));
        Up();
        // A few extra steps, so that a treadmill run that stops late is caught as well.
        Steps(5);
        EXPECT_EQ(Current(), speedAnimation == 0.0f ? "IdleState" : "PhysicsMovement");
    }
}

TEST_F(RunnerStatesTest, ATreadmillDamagesEachPeriodAndASpeedTableTooShortIsLoggedOnce) {
    StartRunning();
    handler->HealthUpate(10);
    const float before = handler->GetWeight();
    // Capturing begins before the zone is entered, so a message logged on entry is counted too.
    Engine::Testing::LogCapture log;
    handler->OnSneakPlayer.Invoke(*handler, Zone(1.0f));
    EXPECT_TRUE(Run().IsRunning());
    Steps(60);  // 1.2 s at a period of 0.5 s
    // Damage of 1 falls due at 0.5 s and 1.0 s; the third would come at 1.5 s, after the 1.2 s
    // stepped here.
    EXPECT_EQ(handler->GetWeight(), before - 2.0f);
    // The weight 8 picks the id 2, past the two entries of the speed table.
    int logged = 0;
    // The comparison adds 1 for a line that names the table and 0 for any other, so unrelated
    // messages do not disturb the count.
    for (const auto& line : log.Lines()) logged += line.text.find("_arraySpeedAnim") != std::string::npos;
    EXPECT_EQ(logged, 1);
}

TEST_F(RunnerStatesTest, AJumpNoticeStartsTheJumpStateOfItsKind) {
    struct Case {
        JumpView view;
        const char* state;
    };
    for (const Case& c : {Case{JumpView::Usual, "JumpState"}, Case{JumpView::Jump, "JumpState"},
                          Case{JumpView::Hole, "HoleJumpState"}, Case{JumpView::HoleStack, "HoleGetStack"}}) {
        SCOPED_TRACE(c.state);
        // The scene is not rebuilt between cases, so the runner is taken out of the previous jump
        // before it starts again.
        system->SwitchState<IdleState>();
        StartRunning();
        // Only the kind is filled in: the state is read straight after the notice, without a step,
        // so no flight takes place.
        JumpEventArgs args;
        args.JumpViewPlayer = c.view;
        handler->OnJumpPlayer.Invoke(*handler, args);
        EXPECT_EQ(Current(), c.state);
    }
}

// Straight jumps: the character flies a parabola through the height marker's
// level to the destination marker and lands there.
class JumpStatesTest : public RunnerStatesTest {
protected:
    // Replaces the long road with two pieces that leave a gap from z 5 to 15. Where a jump comes
    // down therefore decides whether it finds ground.
    void SetUp() override {
        RunnerStatesTest::SetUp();
        Engine::Object::DestroyImmediate(Engine::GameObject::Find("Floor"));
        Floor(Vector3(0.0f, 0.0f, 0.0f), 10.0f);   // up to z 5
        Floor(Vector3(0.0f, 0.0f, 35.0f), 40.0f);  // from z 15
        // The controller has no transitions, so nothing uses up a trigger and a test can still
        // read it after the state has changed.
        WriteController("Jumps", R"({"name": "Jumps",
            "parameters": [{"name": "Fall", "type": "trigger"}, {"name": "HoleGetStuck", "type": "trigger"}],
            "clips": [{"name": "Idle", "length": 1, "loop": true}],
            "layers": [{"name": "Base Layer", "entry": "Idle", "states": [{"name": "Idle", "clip": "Idle"}],
                        "transitions": []}]})");
        animator->SetRuntimeAnimatorController(Engine::AnimationAssets::LoadController("Jumps"));
    }
    Engine::Transform* Marker(const char* name, Vector3 at) {
        auto* go = Engine::GameObject::Create(name);
        go->GetTransform().SetPosition(at);
        return &go->GetTransform();
    }
    // Offers a jump to the running character and flies it until it leaves the
    // jump state; the highest point of the flight.
    Vector3 Fly(Engine::Transform* destination, Engine::Transform* height, float speed, JumpView view,
                const char* state) {
        // The handler is called as an obstacle would call it, so the choice of state is tested
        // along with the flight.
        handler->JumpAcrossObstacle(destination, height, speed, view);
        EXPECT_EQ(Current(), state);
        Vector3 top = body->Position();
        // At most 500 steps, or 10 seconds: a jump that never ends then fails in the caller's
        // check of the state.
        for (int i = 0; i < 500 && Current() == state; ++i) {
            Steps(1);
            if (body->Position().y > top.y) top = body->Position();
        }
        return top;
    }
};

TEST_F(JumpStatesTest, TheArcPassesTheHeightMarkerHalfwayAndLandsAtTheDestination) {
    // From 0 through 5 at the half to 2 the curve is 18t - 16t * t, so t 0.25 gives 4.5 - 1 = 3.5.
    // The given height is reached at the half, even when the ends differ.
    EXPECT_FLOAT_EQ(JumpState::HeightAt(0.0f, 2.0f, 5.0f, 0.25f), 3.5f);
    EXPECT_FLOAT_EQ(JumpState::HeightAt(0.0f, 2.0f, 5.0f, 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(JumpState::HeightAt(0.0f, 2.0f, 5.0f, 1.0f), 2.0f);
    for (float speed : {4.0f, 8.0f, 12.0f}) {
        SCOPED_TRACE(speed);
        TearDown();
        SetUp();
        StartRunning();
        Drag(5.0f, 2);  // off the lane centre: the jump still goes straight ahead
        const Vector3 start = body->Position();
        // The marker is 16 units ahead of a start near z 0, which puts the landing on the second
        // road, past z 15. Both ends are at height 0, so the highest point lies halfway, 8 units
        // ahead.
        const Vector3 top =
            Fly(Marker("Destination", Vector3(0.0f, 0.0f, start.z + 16.0f)),
                Marker("Height", Vector3(0.0f, 2.5f, 0.0f)), speed, JumpView::Jump, "JumpState");
        EXPECT_EQ(Current(), "PhysicsMovement");
        // The flight moves in whole steps, so it may miss the exact point by one step: 0.24 units
        // at speed 12.
        EXPECT_NEAR(body->Position().z, start.z + 16.0f, speed * Engine::Time::FixedDeltaTime() + 0.01f);
        EXPECT_NEAR(body->Position().x, start.x, 0.01f);
        EXPECT_NEAR(body->Position().y, 0.0f, 0.1f);
        EXPECT_NEAR(top.y, 2.5f, 0.05f);
        EXPECT_NEAR(top.z, start.z + 8.0f, speed * Engine::Time::FixedDeltaTime() + 0.01f);
        EXPECT_TRUE(body->UseGravity());
    }
    // Taken after the loop, so it reads the jump of the last case, flown at speed 12. The share
    // leaves out the last 0.2 s of flight: for a distance of 16 it is (16 - 2.4) / 16 = 0.85. The
    // cast relies on the jump state being at index 4.
    auto& jump = static_cast<JumpState&>(*system->AllStates()[4]);
    EXPECT_FLOAT_EQ(jump.SecondPartShare(), (jump.Distance() - 12.0f * 0.2f) / jump.Distance());
}

TEST_F(JumpStatesTest, ALandingWithoutGroundFalls) {
    StartRunning();
    // The marker at z 10 lies in the middle of the gap, so the arc ends with no road below.
    Fly(Marker("Destination", Vector3(0.0f, 0.0f, 10.0f)), Marker("Height", Vector3(0.0f, 1.0f, 0.0f)), 8.0f,
        JumpView::Usual, "JumpState");
    EXPECT_EQ(Current(), "FallMovementState");
    EXPECT_TRUE(body->UseGravity());
    EXPECT_TRUE(animator->GetTrigger("Fall"));
}

TEST_F(JumpStatesTest, AJumpWithoutLengthLandsOnItsFirstStep) {
    StartRunning();
    const Vector3 at = body->Position();
    // The destination is the body's own position, so the distance is zero and a share of it would
    // be 0 / 0. The jump must end on its first step with a finite height.
    handler->JumpAcrossObstacle(Marker("Destination", at), Marker("Height", at + Vector3(0.0f, 2.0f, 0.0f)),
                                8.0f, JumpView::Jump);
    ASSERT_EQ(Current(), "JumpState");
    Steps(1);
    EXPECT_EQ(Current(), "PhysicsMovement");
    EXPECT_TRUE(std::isfinite(body->Position().y));
    EXPECT_TRUE(body->UseGravity());
}

TEST_F(JumpStatesTest, AHoleJumpMirrorsTheCharactersXAboutTheMarkerWithinTheClamps) {
    struct Case {
        float from, marker, lands;
    };
    // The landing x is twice the marker's x less the starting x: from 1 about 0 gives -1, and from
    // -1 about 0.5 gives 2, which the clamp cuts to 1.8.
    for (const Case& c : {Case{1.0f, 0.0f, -1.0f}, Case{-1.0f, 0.5f, 1.8f}}) {
        SCOPED_TRACE(c.from);
        TearDown();
        SetUp();
        StartRunning();
        // Only x is changed, so the body keeps its height on the road and its progress along it.
        body->SetPosition(Vector3(c.from, body->Position().y, body->Position().z));
        const float z = body->Position().z;
        Fly(Marker("Destination", Vector3(c.marker, 0.0f, z + 17.0f)),
            Marker("Height", Vector3(0.0f, 2.0f, 0.0f)), 8.0f, JumpView::Hole, "HoleJumpState");
        EXPECT_EQ(Current(), "PhysicsMovement");
        EXPECT_NEAR(body->Position().x, c.lands, 0.2f);
    }
}

TEST_F(JumpStatesTest, AHoleJumpThatFallsShortGetsStuckAndLosesTheLevel) {
    StartRunning();
    const float z = body->Position().z;
    // The marker lies in the gap and 1 unit below the road, so the flight ends against no floor
    // and the body has to be held there by the state.
    Fly(Marker("Destination", Vector3(0.0f, -1.0f, 9.0f)), Marker("Height", Vector3(0.0f, 0.8f, 0.0f)), 8.0f,
        JumpView::HoleStack, "HoleGetStack");
    EXPECT_EQ(Current(), "DeadState");
    // Makes sure the jump began more than 1 unit before the marker, so there was a real flight to
    // fall short.
    EXPECT_GT(9.0f - z, 1.0f);
    const Vector3 stuck = body->Position();
    EXPECT_NEAR(stuck.y, -1.0f, 0.1f);
    EXPECT_FALSE(body->UseGravity());
    EXPECT_TRUE(animator->GetTrigger("HoleGetStuck"));
    // 1.2 s is enough both to show that the body does not sink and to let the death of 1 second
    // end in a loss.
    Steps(60);
    EXPECT_NEAR(Vector3::Distance(body->Position(), stuck), 0.0f, 0.01f);
    EXPECT_EQ(lost, 1);
}

TEST_F(JumpStatesTest, ADeathInTheAirEndsTheJumpAndTheBodyFallsAgain) {
    StartRunning();
    handler->JumpAcrossObstacle(Marker("Destination", Vector3(0.0f, 0.0f, 20.0f)),
                                Marker("Height", Vector3(0.0f, 3.0f, 0.0f)), 8.0f, JumpView::Jump);
    // 10 steps at speed 8 cover about 1.6 units of a jump toward z 20, so the death comes well
    // before the landing.
    Steps(10);
    ASSERT_EQ(Current(), "JumpState");
    ASSERT_FALSE(body->UseGravity());
    handler->GetHealthSystem()->OnFullDamage();
    EXPECT_EQ(Current(), "DeadState");
    // The flight switches gravity off, so leaving it early must switch gravity on again or the
    // body would hang in the air.
    EXPECT_TRUE(body->UseGravity());
}

TEST_F(RunnerStatesTest, TheFinishLineMakesTheRunnerStand) {
    StartRunning();
    // The finger is still down, so standing here comes from the finish and not from a lifted
    // touch.
    system->FinishLogic();
    EXPECT_EQ(Current(), "IdleState");
}

// The slider needs neither a runner nor a touch, so it is tested on the plain engine fixture.
class SurfaceSliderTest : public Engine::Testing::EngineTest {};

// The slider keeps one object and one normal throughout, so the order of the ramps matters: each
// check starts from the normal the previous one left. The slider has no collider, so no collision
// ever renews its time.
TEST_F(SurfaceSliderTest, KeepsTheLastNormalAndStopsRefreshingASecondAfterTheLastCollision) {
    Engine::LayerMask::Define(ROAD, "Road");
    auto* go = Engine::GameObject::Create("Slider");
    go->GetTransform().SetPosition(Vector3(0.0f, 1.0f, 0.0f));
    auto& slider = go->AddComponent<SurfaceSlider>();
    EXPECT_EQ(slider.Normal(), Vector3::Zero());
    auto ramp = [](float angle, int layer) {
        auto* floor = Engine::GameObject::Create("Ramp");
        floor->SetLayer(layer);
        floor->GetTransform().SetEulerAngles(Vector3(angle, 0.0f, 0.0f));
        floor->AddComponent<Engine::BoxCollider>().SetSize(Vector3(10.0f, 0.2f, 10.0f));
        // Tells physics about the new box's place and angle at once, so the next frame already
        // finds it.
        Engine::Physics::SyncTransforms();
        return floor;
    };
    auto* wrongLayer = ramp(0.0f, 0);
    StepFrame();
    EXPECT_EQ(slider.Normal(), Vector3::Zero());  // only the road counts
    // Each ramp is removed at once before the next is made, because they share one place and an
    // old one could be hit instead.
    Engine::Object::DestroyImmediate(wrongLayer);
    auto* flat = ramp(0.0f, ROAD);
    StepFrame();
    EXPECT_EQ(slider.Normal(), Vector3(0.0f, 1.0f, 0.0f));
    Engine::Object::DestroyImmediate(flat);
    StepFrame();
    EXPECT_EQ(slider.Normal(), Vector3(0.0f, 1.0f, 0.0f));  // nothing hit: kept
    auto* tilted = ramp(20.0f, ROAD);
    StepFrame();
    // A floor tilted by 20 degrees about x has a normal with y equal to cos 20, about 0.94, which
    // differs clearly from the flat 1.
    EXPECT_NEAR(slider.Normal().y, std::cos(20.0f * 3.14159265f / 180.0f), 1e-4f);
    EXPECT_EQ(slider.Project(Vector3(0.0f, 1.0f, 0.0f)).y < 1.0f, true);
    Engine::Object::DestroyImmediate(tilted);
    StepSeconds(1.0f);
    // A flat ramp would bring y back to 1 if the slider still looked for ground, so the tilted
    // value shows that it has stopped.
    ramp(0.0f, ROAD);
    StepFrame();
    EXPECT_NEAR(slider.Normal().y, std::cos(20.0f * 3.14159265f / 180.0f), 1e-4f);  // no longer refreshed
}

}  // namespace
