// The character's state machine: set-up, the transitions and switching by type.
#include "runner/PlayerSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/DataProvider.h"
#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/AnimatorTestHelpers.h"
#include "engine/testing/EngineTest.h"
#include "runner/BeamMovement.h"
#include "runner/DroneMovement.h"
#include "runner/FallMovementState.h"
#include "runner/FightEnemyState.h"
#include "runner/IdleState.h"
#include "runner/JumpState.h"
#include "runner/MovementFinish.h"
#include "runner/PhysicsJumpCurve.h"
#include "runner/PhysicsJumpCurveFinish.h"
#include "runner/PhysicsMovement.h"
#include "runner/StandUpState.h"
#include "runner/UsualJumpState.h"
#include "runner/WallPunchState.h"

namespace {

// The ground's layer and the handler's mask, 1 << 8 = 256, both come from this number, so the two
// cannot drift apart.
constexpr int ROAD = 8;

// The scene these tests start from: a character whose animator has no controller yet, with its
// handler wired to a state machine that has not been set up. Each test decides when the controller
// arrives, and so when the wait in Setup ends. Every switch is recorded by name in `changes`.
class PlayerSystemTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* root = Engine::GameObject::Create("Player");
        animator =
            &Engine::GameObject::CreateChild("Rig", root->GetTransform())->AddComponent<Engine::Animator>();
        animations = &root->AddComponent<PlayerAnimations>();
        auto& capsule = root->AddComponent<Engine::CapsuleCollider>();
        capsule.SetCenter(Engine::Vector3(0.0f, 1.0f, 0.0f));
        // The character stands on the road: idle stays idle.
        auto* ground = Engine::GameObject::Create("Ground");
        ground->SetLayer(ROAD);
        // The box is 1 high and centred at -0.5, so its top lies at y = 0.
        ground->GetTransform().SetPosition(Engine::Vector3(0.0f, -0.5f, 0.0f));
        ground->AddComponent<Engine::BoxCollider>().SetSize(Engine::Vector3(10.0f, 1.0f, 10.0f));
        handler = &root->AddComponent<PlayerHandler>();
        handler->SetLayerMask(Engine::LayerMask(1 << ROAD));
        handler->SetPlayerAnimations(animations);
        system = &Engine::GameObject::Create("PlayerSystem")->AddComponent<PlayerSystem>();
        handler->Setup(std::make_unique<HealthSystem>(10.0f, -2.0f, 0.0f), system);
        // Subscribed before any test runs Setup, so a change raised during set-up would be
        // recorded too.
        changed = system->OnStateChanged.Subscribe(
            [this](BaseState& s) { changes.push_back(std::string(s.Name())); });
    }
    void TearDown() override {
        // The lambda captures the fixture, so it is detached before the base class tears down.
        changed.Unsubscribe();
        EngineTest::TearDown();
    }

    // A failed ASSERT_TRUE leaves only this helper; the calling test would run on without a
    // controller.
    void DeliverController() {
        auto controller = Engine::Testing::SampleCharacterController();
        ASSERT_TRUE(controller);
        animator->SetRuntimeAnimatorController(controller);
    }
    // Set up with the controller already there: idle is current and started.
    void StartReady() {
        DeliverController();
        // The tests that use this step no frame afterwards, so they count on idle being current as
        // soon as StartCoroutine returns. The callback may be empty.
        system->StartCoroutine(system->Setup(handler, nullptr));
    }
    std::string Current() const { return std::string(system->GetCurrentState()->Name()); }
    // The index is the place in the fixed state order. The state becomes current without being
    // started, and the old one is not stopped.
    void ForceCurrent(int index) { system->SwitchState(*system->AllStates()[size_t(index)]); }
    // Only the type is filled in, as the cases differ by it alone; positions and collider keep
    // their defaults.
    static std::shared_ptr<ObstaclePosition> Way(TypeObstaclePositiv type) {
        auto way = std::make_shared<ObstaclePosition>();
        way->TypeObstacle = type;
        return way;
    }

    Engine::Animator* animator = nullptr;
    PlayerAnimations* animations = nullptr;
    PlayerHandler* handler = nullptr;
    PlayerSystem* system = nullptr;
    std::vector<std::string> changes;
    Engine::Subscription changed;
};

// Idle is current at once, but the loaded flag and the callback are held back until a controller
// exists, however many frames that takes.
TEST_F(PlayerSystemTest, BuildsTheStatesInTheirOrderAndWaitsForTheController) {
    int loaded = 0;
    system->StartCoroutine(system->Setup(handler, [&] { ++loaded; }));
    const std::vector<std::string> order = {
        "IdleState",          "PhysicsMovement",  "FallMovementState", "DeadState",
        "JumpState",          "UsualJumpState",   "HoleJumpState",     "HoleGetStack",
        "BeamMovement",       "PhysicsJumpCurve", "StandUpState",      "FightEnemyState",
        "WallPunchState",     "FinishState",      "MovementFinish",    "PhysicsJumpCurveFinish",
        "BeamRotateMovement", "SlideMovement",    "DroneMovement"};
    std::vector<std::string> names;
    for (const auto& state : system->AllStates()) names.push_back(std::string(state->Name()));
    EXPECT_EQ(names, order);
    EXPECT_EQ(system->TransitionCount(), 7u);
    EXPECT_EQ(Current(), "IdleState");  // current at once, before the controller

    StepFrames(4);
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(system->PlayerLoaded());

    DeliverController();
    EXPECT_EQ(loaded, 0);  // the routine looks on its next frame
    StepFrame();
    EXPECT_EQ(loaded, 1);
    // Further frames show that the callback comes once and not on each frame.
    StepFrames(3);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(system->PlayerLoaded());
    EXPECT_FALSE(system->IsWaitingForAnimator());
    EXPECT_EQ(Current(), "IdleState");
    EXPECT_TRUE(changes.empty());  // the first state is not a change
    // The first state leaves a trace line with an empty `from`, although no change was raised for
    // it.
    auto lines = Driver().TraceOf("state");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["from"], "");
    EXPECT_EQ(lines[0]["to"], "IdleState");
}

TEST_F(PlayerSystemTest, SwitchingByTypeTakesTheFirstStateThatIsOne) {
    StartReady();
    system->SwitchState<JumpState>();
    EXPECT_EQ(Current(), "JumpState");
    system->SwitchState<UsualJumpState>();
    EXPECT_EQ(Current(), "UsualJumpState");
    // Every state is a BaseState, so the search ends at index 0, IdleState, whatever is current.
    system->SwitchState<BaseState>();
    EXPECT_EQ(Current(), "IdleState");
    EXPECT_EQ(changes, (std::vector<std::string>{"JumpState", "UsualJumpState", "IdleState"}));
    auto lines = Driver().TraceOf("state");
    // One line for the first idle state and one for each of the three switches: 1 + 3 = 4.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1]["from"], "IdleState");
    EXPECT_EQ(lines[1]["to"], "JumpState");
}

// One row of the table. Where no transition should answer, `expected` is simply the state that was
// current before.
struct TransitionCase {
    const char* name;
    int currentBefore;  // state index made current first
    std::function<void(PlayerHandler&)> raise;
    std::string expected;
};

TEST_F(PlayerSystemTest, EachTransitionSwitchesOnItsEvent) {
    auto move = [](TypeObstaclePositiv t) {
        // The type is captured by value because the returned function outlives this call.
        return [t](PlayerHandler& h) { h.OnMovePosition.Invoke(Way(t)); };
    };
    auto jump = [](TypeObstaclePositiv t) {
        return [t](PlayerHandler& h) { h.OnJumpPosition.Invoke(Way(t)); };
    };
    // Both punch events take the same arguments, so one flag picks which of them is raised.
    auto punch = [](PlayerHandler& h, TypeFightAss type, bool ass) {
        EnemyEventArgs e;
        e.TypeFightAss = type;
        (ass ? h.OnPunchAss : h.OnPunch).Invoke(h, e);
    };
    // Rows that start from state 2 show that the beam and punch transitions answer even when
    // running is not the current state. The jump way is stricter: raised in state 10 it leaves
    // StandUpState current. The trolley way uses the same event as the beam and the drone, but its
    // type matches neither, so nothing switches.
    const std::vector<TransitionCase> cases = {
        {"beam way", 1, move(TypeObstaclePositiv::Beam), "BeamMovement"},
        {"beam way from another state", 2, move(TypeObstaclePositiv::Beam), "BeamMovement"},
        {"drone way", 1, move(TypeObstaclePositiv::Drone), "DroneMovement"},
        {"trolley way: no transition", 1, move(TypeObstaclePositiv::Trolley), "PhysicsMovement"},
        {"jump way", 1, jump(TypeObstaclePositiv::Jump), "PhysicsJumpCurve"},
        {"jump way while standing up", 10, jump(TypeObstaclePositiv::Jump), "StandUpState"},
        {"finish jump way", 14, jump(TypeObstaclePositiv::JumpFinish), "PhysicsJumpCurveFinish"},
        {"punch while falling", 2, [&](PlayerHandler& h) { punch(h, TypeFightAss::None, false); },
         "StandUpState"},
        {"butt fight", 1, [&](PlayerHandler& h) { punch(h, TypeFightAss::Left, true); }, "FightEnemyState"},
        {"wall", 1, [](PlayerHandler& h) { h.OnPunchWall.Invoke(h, WallEventArgs{}); }, "WallPunchState"},
    };
    StartReady();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one machine, so each sets its own starting state and does not depend on
        // where the last row ended.
        ForceCurrent(c.currentBefore);
        c.raise(*handler);
        EXPECT_EQ(Current(), c.expected);
    }
}

// The handler outlives the machine here, so a subscription left behind would call into a
// transition that is gone.
TEST_F(PlayerSystemTest, TransitionsStopListeningWhenTheMachineIsDestroyed) {
    StartReady();
    // Shows that a listener was there at all; without it the zero below would prove nothing.
    EXPECT_EQ(handler->OnPunch.HandlerCount(), 1u);
    // Destroyed at once and not at the end of a frame, so the counts can be read on the next
    // lines.
    Engine::Object::DestroyImmediate(&system->GetGameObject());
    EXPECT_EQ(handler->OnPunch.HandlerCount(), 0u);
    EXPECT_EQ(handler->OnMovePosition.HandlerCount(), 0u);
}

}  // namespace
