// The knock-down, butt-fight and wall-punch states, the finish run and the
// win dance, on a character driven by its state machine with the settings'
// fallback values (no touch input: the finger is up).
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "core/flow/GameEvents.h"
#include "core/saves/SavesTestStore.h"
#include "core/ui/DataProvider.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraShake.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/AnimatorTestHelpers.h"
#include "runner/DeadState.h"
#include "runner/FinishState.h"
#include "runner/MovementFinish.h"
#include "runner/PlayerSystem.h"
#include "runner/RunnerTestCharacter.h"
#include "runner/StandUpState.h"

namespace {

using Engine::Vector3;

// The ground and the character are created with the same layer number.
constexpr int ROAD = 8;
constexpr float STEP = 0.02f;  // one physics step per frame

// Builds a fresh character for each test and drives it through the same events and state switches
// that the game uses. Times are chosen just before and just after a change is due, so each check
// brackets a moment instead of hitting it exactly.
class HitAndFinishStatesTest : public Modules::Saves::SavesTestStore {
protected:
    void SetUp() override {
        SavesTestStore::SetUp();
        Jolvo::Testing::RunnerTestCharacter::Ground(ROAD, Vector3(20.0f, 1.0f, 200.0f));
        auto character = Jolvo::Testing::RunnerTestCharacter::Create(ROAD, 20.0f);
        body = character.body;
        // Without gravity a fall cannot disturb the distances and velocities measured below.
        body->SetUseGravity(false);
        root = character.root;
        animations = character.animations;
        handler = character.handler;
        system = character.system;
        // One frame runs first, so each test starts with a character that has already been
        // updated.
        StepFrame(STEP);
    }

    std::string Current() const { return std::string(system->GetCurrentState()->Name()); }
    // Health is read through the handler's weight, so damage shows up as a drop in that number.
    float Health() const { return handler->GetWeight(); }
    void Seconds(float s) { StepSeconds(s, STEP); }
    // Raises the event itself, so the handler's listeners choose the state. IsFinish keeps its
    // default of false.
    void Punch(Vector3 direction, TypeFightAss type, bool dead, float delay) {
        EnemyEventArgs e;
        e.PunchDirection = direction;
        e.TypeFightAss = type;
        e.IsDead = dead;
        e.TimeDuration = delay;
        handler->OnPunch.Invoke(*handler, e);
    }
    // The share travels as a float inside std::any, which remembers the exact type; a double would
    // be a different entry.
    void FinishRun(float share) {
        system->SwitchState<MovementFinish>(
            std::make_shared<Modules::UI::DataProvider>(std::initializer_list<std::any>{share}));
    }
    float FinishSpeed() const {
        // The cast is unchecked, so this may be called only while MovementFinish is the current
        // state.
        return static_cast<const MovementFinish&>(*system->GetCurrentState()).CurrentForwardSpeed();
    }

    Engine::Rigidbody* body = nullptr;
    Engine::Transform* root = nullptr;
    PlayerAnimations* animations = nullptr;
    PlayerHandler* handler = nullptr;
    PlayerSystem* system = nullptr;
};

struct KnockDownCase {
    const char* name;
    Vector3 direction;
    TypeFightAss type;
    float delay;
    AnimationState hit, stand;
    float damage;  // the fallback DamagePunchWell 9, DamagePunchGirl 1
};

// Both cases run on one character, so the second also shows that a finished knock-down leaves
// nothing behind that spoils the next.
TEST_F(HitAndFinishStatesTest, AKnockDownPushesBackAtTheForceForItsTimeThenStandsUp) {
    const KnockDownCase cases[] = {
        {"knock-back obstacle", Vector3(0, 0, 1), TypeFightAss::Well, 0.0f, AnimationState::HitFall,
         AnimationState::StandUp, 9.0f},
        {"rival's punch from behind", Vector3(0, 0, -1), TypeFightAss::None, 0.2f, AnimationState::FallFront,
         AnimationState::FallFrontStandUp, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        body->SetPosition(Vector3::Zero());
        const float health = Health();
        Punch(c.direction, c.type, false, c.delay);
        EXPECT_EQ(Current(), "StandUpState");
        if (c.delay > 0.0f) {
            // With a delay of 0.2 s this stops at 0.14 s, before the hit. The next 0.06 s reach
            // the delay, and one more step lets the hit land.
            Seconds(c.delay - 0.06f);
            EXPECT_EQ(Health(), health);  // not hit yet
            EXPECT_NEAR(body->Position().z, 0.0f, 1e-4f);
            Seconds(0.06f);
        }
        StepFrame(STEP);
        EXPECT_EQ(Health(), health - c.damage);
        EXPECT_EQ(animations->LaterAnimation(), c.hit);
        const float start = body->Position().z;
        // Slightly longer than the 0.5 s push, so the stand-up has begun. A push direction of z 1
        // should give -6 units, with two steps of travel, 0.48, as tolerance.
        Seconds(0.54f);
        // 12 units a second against the push, for 0.5 s
        EXPECT_NEAR(body->Position().z - start, -c.direction.z * 12.0f * 0.5f, 12.0f * 2 * STEP);
        EXPECT_EQ(animations->LaterAnimation(), c.stand);
        EXPECT_NEAR(body->Velocity().x, 0.0f, 1e-5f);
        EXPECT_NEAR(body->Velocity().z, 0.0f, 1e-5f);
        // About 1.42 s after the hit, still short of the 1.5 s that the push and the stand-up take
        // together.
        Seconds(0.86f);
        EXPECT_EQ(Current(), "StandUpState");
        Seconds(0.2f);  // DurationStandUp 1 s after the knock-back: the finger is up, so idle
        EXPECT_EQ(Current(), "IdleState");
        EXPECT_EQ(animations->LaterAnimation(), AnimationState::Idle);
    }
}

TEST_F(HitAndFinishStatesTest, ADeadlyKnockDownKillsAfterTheKnockBack) {
    int deaths = 0;
    auto dead = handler->OnDeadPlayer.Subscribe([&](PlayerHandler&) { ++deaths; });
    Punch(Vector3(0, 0, 1), TypeFightAss::None, true, 0.0f);
    // Still inside the 0.5 s push, so the death must not have been told yet; the next 0.14 s carry
    // the test to 0.58 s, past its end.
    Seconds(0.44f);
    EXPECT_EQ(Current(), "StandUpState");
    EXPECT_EQ(deaths, 0);
    Seconds(0.14f);
    EXPECT_EQ(Current(), "DeadState");
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(handler->IsDead());
}

TEST_F(HitAndFinishStatesTest, TheFinishRunGoesAtItsShareOfTheFinishSpeedWithoutAFinger) {
    struct Case {
        float share;
        int tapStarts;
        float speed;
    };
    // The finish speed is 16, so a share of 0.5 gives 8 and covers 4 units in half a second. Only
    // the slowed case is expected to start the tapping.
    const Case cases[] = {{1.0f, 0, 16.0f}, {0.5f, 1, 8.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share);
        int tapStarts = 0;
        auto tap = GameEvents::OnFinishTapStart.Subscribe([&] { ++tapStarts; });
        system->SwitchState<MovementFinish>();  // back from a finish fight: full speed
        handler->AlternativeFinish(c.share);    // the slow-down restarts the finish run
        EXPECT_EQ(Current(), "MovementFinish");
        EXPECT_EQ(tapStarts, c.tapStarts);
        EXPECT_FLOAT_EQ(FinishSpeed(), c.speed);
        const float z = body->Position().z;
        Seconds(0.5f);
        EXPECT_NEAR(body->Position().z - z, c.speed * 0.5f, c.speed * 2 * STEP);
        // A bonus tap lifts the slowed run from 8 to 16 and leaves the full-speed run at 16.
        GameEvents::OnFinishBonusTap.Invoke();
        EXPECT_FLOAT_EQ(FinishSpeed(), 16.0f);
    }
}

// The first run has a share and the second does not, so the restart must also drop the bonus
// handler, as the last check shows.
TEST_F(HitAndFinishStatesTest, WithoutAShareTheFinishRunIgnoresTheBonus) {
    FinishRun(0.5f);
    system->SwitchState<MovementFinish>();
    GameEvents::OnFinishBonusTap.Invoke();
    EXPECT_FLOAT_EQ(FinishSpeed(), 16.0f);
    EXPECT_FALSE(GameEvents::OnFinishBonusTap.HasHandlers());
}

TEST_F(HitAndFinishStatesTest, TheFinishLineStartsTheDanceFacingTheCamera) {
    FinishRun(1.0f);
    Seconds(0.2f);
    // The body is given a speed on purpose; otherwise standing still during the dance would prove
    // nothing.
    body->SetVelocity(Vector3(1.0f, 0.0f, 3.0f));
    system->FinishLogic();
    EXPECT_EQ(Current(), "FinishState");
    EXPECT_EQ(animations->LaterAnimation(), AnimationState::Enemy_SexyDance);
    const float z = body->Position().z;
    Seconds(3.0f);
    EXPECT_NEAR(root->Forward().z, -1.0f, 1e-2f);
    EXPECT_NEAR(body->Velocity().Magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR(body->Position().z, z, 0.1f);
}

TEST_F(HitAndFinishStatesTest, AButtFightOnTheFinishRunReturnsToItAtFullSpeedOrLoses) {
    struct Case {
        bool lost;
        const char* after;
    };
    // The lost fight comes last because it leaves the character dead.
    for (const auto& c : {Case{false, "MovementFinish"}, Case{true, "DeadState"}}) {
        SCOPED_TRACE(c.after);
        // The run starts at half speed, so finding 16 after the fight shows that the old share is
        // not kept.
        FinishRun(0.5f);
        EnemyEventArgs e;
        e.TypeFightAss = TypeFightAss::Left;
        e.IsDead = c.lost;
        e.IsFinish = true;
        handler->OnPunchAss.Invoke(*handler, e);
        EXPECT_EQ(Current(), "FightEnemyState");
        StepFrame(STEP);
        EXPECT_EQ(animations->LaterAnimation(),
                  c.lost ? AnimationState::HitFall : AnimationState::PunchAssLeft);
        // About 0.22 s in, before the 0.3 s mark; the next wait reaches 0.42 s, past both the
        // bump's end and the critical damage.
        Seconds(0.2f);
        EXPECT_EQ(Current(), "FightEnemyState");
        Seconds(0.2f);
        if (!c.lost) {
            EXPECT_EQ(Current(), "MovementFinish");
            EXPECT_FLOAT_EQ(FinishSpeed(), 16.0f);
            continue;
        }
        EXPECT_TRUE(handler->IsDead());  // the critical damage 0.3 s in
        EXPECT_EQ(animations->LaterAnimation(), AnimationState::StandUp);
        Seconds(0.6f);  // 0.6 s after the death notice
        EXPECT_EQ(animations->LaterAnimation(), AnimationState::Idle);
        EXPECT_EQ(Current(), "DeadState");
    }
}

TEST_F(HitAndFinishStatesTest, AWallPunchLandsOnceThenWalksThrough) {
    // The punch shakes the main camera, so one has to exist with that tag before the event is
    // raised.
    auto& camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera.GetGameObject().SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    for (bool hurts : {true, false}) {
        SCOPED_TRACE(hurts);
        // Both passes start from z 0, because the walk's length is checked against the same end
        // point.
        body->SetPosition(Vector3(0.5f, 0.0f, 0.0f));
        StepFrame(STEP);
        const float health = Health();
        WallEventArgs e;
        // The end point's x differs from the character's so that the checks below can show it is
        // ignored: x stays 0.5.
        e.PositionEnd = Vector3(-3.0f, 0.0f, 4.0f);
        e.IsDamage = hurts;
        handler->OnPunchWall.Invoke(*handler, e);
        EXPECT_EQ(Current(), "WallPunchState");
        EXPECT_EQ(animations->LaterAnimation(), AnimationState::PunchinWall);
        // The hit falls between 0.28 s and 0.34 s. Health is checked again at the end of the walk
        // to show that the damage was not repeated.
        Seconds(0.28f);
        EXPECT_EQ(Health(), health);
        Seconds(0.06f);
        EXPECT_EQ(Health(), hurts ? health - 1.0f : health);  // DamageWell, once
        auto* shake = camera.GetGameObject().GetComponent<Engine::CameraShake>();
        ASSERT_NE(shake, nullptr);
        // Expected in both passes: the shake does not depend on whether the wall hurts.
        EXPECT_FLOAT_EQ(shake->Intensity(), 0.1f);
        // At SpeedForward 5 toward (own x, 0, 4): within 0.8 after 3.2 units.
        Seconds(0.26f);
        EXPECT_EQ(Current(), "WallPunchState");
        // Covering 3.2 units at a speed of 5 takes 0.64 s, which lies between the check at 0.60 s
        // and this one at 0.70 s.
        Seconds(0.1f);
        EXPECT_EQ(Health(), hurts ? health - 1.0f : health);
        EXPECT_EQ(Current(), "IdleState");
        EXPECT_NEAR(body->Position().x, 0.5f, 1e-4f);
        EXPECT_NEAR(body->Position().z, 3.2f, 0.15f);
    }
}

// A state that switches gravity off while it runs, like a flight.
class FlightState : public BaseState {
public:
    using BaseState::BaseState;
    std::string_view Name() const override { return "FlightState"; }
    void Start(Data) override { TurnGravityOff(); }
    void Stop() override {}
    void LogicLateUpdate() override {}
    void LogicUpdate() override {}
    void FinishLogic() override {}

protected:
    void DisposeObject() override {}
};

TEST_F(HitAndFinishStatesTest, AHitOrADeathMidFlightGivesTheBodyItsGravityBack) {
    struct Case {
        const char* name;
        std::function<void()> interrupt;
        const char* after;
    };
    const Case cases[] = {
        {"hit", [&] { Punch(Vector3(0, 0, 1), TypeFightAss::None, false, 0.0f); }, "StandUpState"},
        {"death", [&] { system->SwitchState<DeadState>(); }, "DeadState"},
    };
    FlightState flight(*handler, *system);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set up again for each case, since SetUp turned gravity off and the flight must be seen
        // to change it.
        body->SetUseGravity(true);
        system->SwitchState(flight);
        flight.Start(nullptr);
        EXPECT_FALSE(body->UseGravity());
        c.interrupt();
        EXPECT_EQ(Current(), c.after);
        EXPECT_TRUE(body->UseGravity());
        // The mark must be cleared with the restore, so that the state no longer counts as owing
        // the body its gravity.
        EXPECT_FALSE(flight.HasTurnedGravityOff());
    }
    // Kept off on purpose (a stuck landing), it stays off.
    system->SwitchState(flight);
    flight.Start(nullptr);
    // Called after Start has turned gravity off and before the switch, which would otherwise turn
    // it on again.
    flight.KeepGravityOff();
    system->SwitchState<DeadState>();
    EXPECT_FALSE(body->UseGravity());
}

}  // namespace
