// The curve jumps: hops over a way's landing points for trampolines and the
// finish trampolines, landings by the character's weight, a way without
// landing points, and a death in the air.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/flow/GameEvents.h"
#include "core/ui/DataProvider.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/AnimatorTestHelpers.h"
#include "engine/testing/LogCapture.h"
#include "runner/JumpFx.h"
#include "runner/MovementFinish.h"
#include "runner/PhysicsJumpCurve.h"
#include "runner/PhysicsJumpCurveFinish.h"
#include "runner/PlayerSystem.h"
#include "runner/RunnerTestCharacter.h"
#include "runner/RunnerTestScene.h"
#include "runner/obstacles/JumpCurveObstacle.h"

namespace {

using Engine::Vector3;

constexpr int ROAD = 8;
constexpr float STEP = 0.02f;  // one physics step per frame
constexpr float HOP = 0.5f;    // seconds per hop

class CurveJumpStatesTest : public Jolvo::Testing::RunnerTestScene {
protected:
    void SetUp() override {
        RunnerTestScene::SetUp();
        Manager(R"({"_jumpAssist": 2.0, "_damagePunchGirl": 3, "_clampX": 1.8})");
        Jolvo::Testing::RunnerTestCharacter::Ground(ROAD, Vector3(10.0f, 1.0f, 100.0f), 20.0f);
        auto character = Jolvo::Testing::RunnerTestCharacter::Create(
            ROAD, 20.0f, [](Engine::GameObject& player, PlayerSystem& machine) {
                // JumpFx's arc: up and down again over a hop, like the player template's.
                player.AddComponent<JumpFx>().SetYAnimation(Engine::AnimationCurve(
                    {Engine::Keyframe(0.0f, 0.0f, 4.0f, 4.0f), Engine::Keyframe(0.5f, 1.0f, 0.0f, 0.0f),
                     Engine::Keyframe(1.0f, 0.0f, -4.0f, -4.0f)}));
                machine.SetPlayerSettings(Engine::AssetReference("Settings/PlayerSettings"));
            });
        body = character.body;
        body->SetFreezeRotation(true);
        root = character.root;
        animations = character.animations;
        handler = character.handler;
        system = character.system;
        StepFrames(3, STEP);
    }

    // A way of `type` over landing points at these places (kept as objects).
    std::shared_ptr<ObstaclePosition> Way(TypeObstaclePositiv type, std::vector<Vector3> points) {
        auto way = std::make_shared<ObstaclePosition>();
        way->TypeObstacle = type;
        way->Duration = HOP;
        way->Damage = 2;
        way->MoreThenPlayerHealth = 100;
        for (const Vector3& at : points) {
            auto* point = Engine::GameObject::Create("EndPoint");
            point->GetTransform().SetPosition(at);
            way->MultiplyEnd.emplace_back(&point->GetTransform());
        }
        if (!points.empty()) way->EndPosition = points.front();
        return way;
    }
    // The finish slow-down: finished, on the finish run.
    void FinishRun() {
        handler->AlternativeFinish(1.0f);
        system->SwitchState<MovementFinish>(
            std::make_shared<Modules::UI::DataProvider>(std::initializer_list<std::any>{1.0f}));
    }
    std::string Current() const { return std::string(system->GetCurrentState()->Name()); }
    const CurveJumpState& Jump() const {
        return static_cast<const CurveJumpState&>(*system->GetCurrentState());
    }
    float Health() const { return handler->GetWeight(); }

    // Steps through a flight; for each landing the body's place, the health
    // after it and the animation that was playing just before it.
    struct Landing {
        Vector3 at;
        float health;
        AnimationState before;
    };
    std::vector<Landing> Fly(int maxSteps = 400) {
        std::vector<Landing> landings;
        int hop = Jump().NumberEndJump();
        for (int i = 0; i < maxSteps && Current().rfind("PhysicsJumpCurve", 0) == 0; ++i) {
            const AnimationState before = animations->LaterAnimation();
            StepFrame(STEP);
            const Vector3 at = body->Position();
            const bool left = Current().rfind("PhysicsJumpCurve", 0) != 0;
            if (left || Jump().NumberEndJump() != hop) {
                landings.push_back({at, Health(), before});
                if (left) break;
                hop = Jump().NumberEndJump();
                animations->PlayAnimation(AnimationState::None);  // marks the next hop's choice
            }
        }
        return landings;
    }

    Engine::Rigidbody* body = nullptr;
    Engine::Transform* root = nullptr;
    PlayerAnimations* animations = nullptr;
    PlayerHandler* handler = nullptr;
    PlayerSystem* system = nullptr;
};

TEST_F(CurveJumpStatesTest, ATrampolineHopsOverEachLandingPointAndRunsOn) {
    // The first point lies 1 to the right: the assist draws the character there.
    handler->OnJumpPosition.Invoke(Way(TypeObstaclePositiv::Jump, {{1, 0, 4}, {1, 0, 8}, {1, 0, 12}}));
    ASSERT_EQ(Current(), "PhysicsJumpCurve");
    EXPECT_EQ(animations->LaterAnimation(), AnimationState::TrampolineStart);
    EXPECT_FLOAT_EQ(Jump().Duration(), HOP);

    // Half way up the first hop the arc's full height (JumpFx's 2) is added.
    StepSeconds(HOP / 2.0f, STEP);
    EXPECT_NEAR(body->Position().y, 2.0f, 0.1f);
    EXPECT_NEAR(body->Position().z, 2.0f, 0.2f);

    const std::vector<Landing> landings = Fly();
    ASSERT_EQ(landings.size(), 3u);
    const float zs[] = {4.0f, 8.0f, 12.0f};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(landings[i].at.z, zs[i], 0.05f);
        EXPECT_NEAR(landings[i].at.y, 0.0f, 0.05f);
    }
    // The assist pulls at 2 per second from a tenth of the hop until 0.2 short.
    EXPECT_NEAR(landings[0].at.x, 0.8f, 0.05f);
    EXPECT_EQ(landings[0].before, AnimationState::TrampolineGround);
    EXPECT_EQ(landings[1].before, AnimationState::TrampolineGround);
    EXPECT_EQ(landings[2].before, AnimationState::TrampolineStop);
    // Two landings before the last damage by the way's Damage; the last does not.
    EXPECT_EQ(landings[0].health, 18.0f);
    EXPECT_EQ(landings[1].health, 16.0f);
    EXPECT_EQ(landings[2].health, 16.0f);
    // On the ground without a finger the run stands.
    StepFrames(2, STEP);
    EXPECT_EQ(Current(), "IdleState");
    EXPECT_FALSE(body->IsKinematic());
}

TEST_F(CurveJumpStatesTest, TheFinishTrampolinesHopFacingTheCameraAndStandStill) {
    std::vector<std::string> raised;
    Engine::Subscriptions subs;
    subs += GameEvents::OnFinishTapStop.Subscribe([&] { raised.push_back("OnFinishTapStop"); });
    subs += GameEvents::OnFinishTapPause.Subscribe([&] { raised.push_back("OnFinishTapPause"); });
    FinishRun();
    ASSERT_EQ(Current(), "MovementFinish");
    Engine::Time::SetTimeScale(0.5f);
    handler->OnJumpPosition.Invoke(Way(TypeObstaclePositiv::JumpFinish, {{0, 0, 5}, {0, 0, 10}}));
    ASSERT_EQ(Current(), "PhysicsJumpCurveFinish");
    EXPECT_EQ(raised, (std::vector<std::string>{"OnFinishTapStop", "OnFinishTapPause"}));
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(body->IsKinematic());

    const std::vector<Landing> landings = Fly();
    ASSERT_EQ(landings.size(), 2u);
    EXPECT_NEAR(landings[0].at.z, 5.0f, 0.05f);
    EXPECT_NEAR(landings[1].at.z, 10.0f, 0.05f);
    EXPECT_EQ(landings[0].health, 17.0f);  // DamagePunchGirl before the last landing
    EXPECT_EQ(landings[1].health, 17.0f);
    EXPECT_EQ(Current(), "IdleState");
    EXPECT_EQ(animations->LaterAnimation(), AnimationState::Punch);
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_NEAR(root->LocalEulerAngles().y, 180.0f, 20.0f);  // turned to the camera
    // The finished character stays where it landed.
    StepSeconds(0.5f, STEP);
    EXPECT_EQ(Current(), "IdleState");
    EXPECT_NEAR(body->Position().z, 10.0f, 0.05f);
}

// The obstacle picks the flight time and the first landing distance from the
// character's weight: a trampoline lands further the heavier the character,
// and the finish trampolines' first hop reaches the multiplier pad its weight
// earns before the last pad.
TEST_F(CurveJumpStatesTest, ACurveJumpLandsWhereTheCharactersWeightTakesIt) {
    struct Case {
        const char* name;
        TypeObstaclePositiv type;
        float health;
        float duration, firstZ;  // the curves at the health
    };
    const Case cases[] = {
        {"trampoline, light", TypeObstaclePositiv::Jump, 5.0f, 0.5f, 5.0f},
        {"trampoline, heavy", TypeObstaclePositiv::Jump, 25.0f, 0.9f, 9.0f},
        {"finish, pad x2", TypeObstaclePositiv::JumpFinish, 10.0f, 0.6f, 6.0f},
        {"finish, pad x4", TypeObstaclePositiv::JumpFinish, 20.0f, 0.8f, 8.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        handler->HealthUpate(int(c.health) - 20);
        ASSERT_EQ(Health(), c.health);
        if (c.type == TypeObstaclePositiv::JumpFinish) FinishRun();
        auto* pad = Engine::GameObject::Create("CurveJump");
        std::vector<Engine::Ref<Engine::Transform>> points;
        for (float z : {4.0f, 14.0f}) {
            auto* point = Engine::GameObject::CreateChild("EndPoint", pad->GetTransform());
            point->GetTransform().SetLocalPosition(Vector3(0.0f, 0.0f, z));
            points.emplace_back(&point->GetTransform());
        }
        auto& jump = pad->AddComponent<JumpCurveObstacle>();
        jump.SetTypeObstaclePositiv(c.type);
        jump.SetEndPoint(points);
        jump.SetIsCurve(true);
        jump.SetAnimatorCurveDuration(Engine::AnimationCurve::Linear(0.0f, 0.4f, 30.0f, 1.0f));
        jump.SetAnimatorCurveDirectionZ(Engine::AnimationCurve::Linear(0.0f, 4.0f, 30.0f, 10.0f));
        handler->OnJumpPosition.Invoke(jump.GetPositionWay(*handler));
        EXPECT_NEAR(Jump().Duration(), c.duration, 1e-4f);
        const std::vector<Landing> landings = Fly();
        ASSERT_EQ(landings.size(), 2u);
        EXPECT_NEAR(landings[0].at.z, c.firstZ, 0.05f);
        EXPECT_NEAR(landings[1].at.z, 14.0f, 0.05f);
    }
}

TEST_F(CurveJumpStatesTest, AWayWithoutLandingPointsFliesToItsEndPositionWithOneWarning) {
    Engine::Testing::LogCapture log;
    for (int jump = 0; jump < 2; ++jump) {
        SCOPED_TRACE(jump);
        auto way = Way(TypeObstaclePositiv::Jump, {});
        way->EndPosition = body->Position() + Vector3(0.0f, 0.0f, 6.0f);
        handler->OnJumpPosition.Invoke(way);
        ASSERT_EQ(Current(), "PhysicsJumpCurve");
        const std::vector<Landing> landings = Fly();
        ASSERT_EQ(landings.size(), 1u);
        EXPECT_NEAR(landings[0].at.z, way->EndPosition.z, 0.05f);
        EXPECT_EQ(Current(), "PhysicsMovement");
        EXPECT_EQ(landings[0].before, AnimationState::TrampolineStop);
    }
    int warnings = 0;
    for (const auto& line : log.Lines())
        if (line.text.find("without landing points") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

TEST_F(CurveJumpStatesTest, ADeathInTheAirEndsTheFlightThenLandsDead) {
    struct Case {
        const char* name;
        TypeObstaclePositiv type;
        std::vector<Vector3> points;
        bool finish;
    };
    const Case cases[] = {
        {"trampoline, before its last point", TypeObstaclePositiv::Jump, {{0, 0, 5}, {0, 0, 10}}, false},
        {"slide chute", TypeObstaclePositiv::JumpSlide, {{0, 0, 5}}, false},
        {"finish trampolines", TypeObstaclePositiv::JumpFinish, {{0, 0, 5}, {0, 0, 10}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.finish) FinishRun();
        handler->OnJumpPosition.Invoke(Way(c.type, c.points));
        const std::string flying = Current();
        StepSeconds(HOP / 2.0f, STEP);
        handler->GetHealthSystem()->OnCriticalDamage();
        ASSERT_TRUE(handler->IsDead());
        // The death changes nothing in the air: the hop reaches its point.
        EXPECT_EQ(Current(), flying);
        const std::vector<Landing> landings = Fly();
        ASSERT_EQ(landings.size(), 1u);
        EXPECT_NEAR(landings[0].at.z, 5.0f, 0.05f);
        EXPECT_EQ(Current(), "DeadState");
    }
}

}  // namespace
