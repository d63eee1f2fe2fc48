// The jump obstacles' choice by weight, the curve jump's way and re-arming, and
// the beam-fall motion.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/util/HealthSystem.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "runner/PlayerHandler.h"
#include "runner/obstacles/BeamFall.h"
#include "runner/obstacles/BeamFallEvents.h"
#include "runner/obstacles/HoleJumpObstacle.h"
#include "runner/obstacles/JumpCurveObstacle.h"
#include "runner/obstacles/JumpObstacle.h"
#include "runner/obstacles/LandJumpObstacle.h"
#include "runner/skins/CharacterRigBonesReference.h"
#include "runner/skins/PlayerCharacterSkinSettings.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;

// Shared base of the fixtures here: it adds only a helper for building small object trees, on top
// of the engine's own test setup.
class WaysTest : public Engine::Testing::EngineTest {
protected:
    // The object's name matters: the tests recognise a jump's target by the name it was created
    // with here.
    GameObject* Target(GameObject& parent, const char* name) {
        return GameObject::CreateChild(name, parent.GetTransform());
    }
};

// What one call of the jump callback hands over. The two transforms are kept as object names, so a
// failed check prints readable text instead of pointers.
struct Offer {
    std::string destination, height;
    float force = 0.0f;
    JumpView view = JumpView::Usual;
};

// Runs three jump kinds at weights 4 and 5, the last weight that takes the light way and the first
// that does not. Each case builds its own object, jumps once with a recording callback, then once
// without a callback.
TEST_F(WaysTest, JumpObstaclesChooseTheJumpByWeight) {
    enum Kind { Ramp, Ledge, Hole };
    struct Case {
        Kind kind;
        int weight;
        std::optional<Offer> offer;  // none: no jump
        bool isJump;
    };
    // The ramp changes target, height and force at weight 5, the hole changes target, height and
    // view but keeps force 8, and the ledge makes no offer at all.
    const Case cases[] = {
        {Ramp, 4, Offer{"Destination", "Height", 8.0f, JumpView::Jump}, true},
        {Ramp, 5, Offer{"DestinationFall", "HeightFall", 6.0f, JumpView::Jump}, true},
        {Ledge, 4, Offer{"Destination", "Height", 8.0f, JumpView::Usual}, true},
        {Ledge, 5, std::nullopt, false},
        {Hole, 4, Offer{"Destination", "Height", 8.0f, JumpView::Hole}, true},
        {Hole, 5, Offer{"DestinationStack", "HeightStack", 8.0f, JumpView::HoleStack}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.kind)) + " at weight " + std::to_string(c.weight));
        auto* go = GameObject::Create("Jump");
        IJumping* jumping = nullptr;
        // Created for all three kinds although only the hole is given them, so the checks after
        // the jump can also show that the other kinds leave them active.
        GameObject *var2 = Target(*go, "ColliderVar2"), *deadZone = Target(*go, "DeadZone");
        if (c.kind == Ramp) {
            auto& ramp = go->AddComponent<JumpObstacle>();
            ramp.SetDestinationJump(Target(*go, "Destination"));
            ramp.SetHightJump(Target(*go, "Height"));
            ramp.SetDestinationJumpFall(Target(*go, "DestinationFall"));
            ramp.SetHightJumpFall(Target(*go, "HeightFall"));
            ramp.SetForceJump(8.0f);
            ramp.SetForceJumpFall(6.0f);
            jumping = &ramp;
        } else if (c.kind == Ledge) {
            auto& ledge = go->AddComponent<LandJumpObstacle>();
            ledge.SetDestinationJump(Target(*go, "Destination"));
            ledge.SetHightJump(Target(*go, "Height"));
            ledge.SetForceJump(8.0f);
            // Starts as true, so the weight 5 case passes only if Jump itself clears the flag.
            ledge.SetIsJump(true);
            jumping = &ledge;
        } else {
            auto& hole = go->AddComponent<HoleJumpObstacle>();
            hole.SetDestinationJump(Target(*go, "Destination"));
            hole.SetHightJump(Target(*go, "Height"));
            hole.SetDestinationJumpStack(Target(*go, "DestinationStack"));
            hole.SetHightJumpStack(Target(*go, "HeightStack"));
            hole.SetColliderVar2(var2);
            hole.SetDeadZone(deadZone);
            hole.SetForceJump(8.0f);
            jumping = &hole;
        }
        // Stays empty when the callback is not called, which tells a missing offer from one with
        // default values.
        std::optional<Offer> got;
        int calls = 0;
        jumping->Jump(
            [&](Engine::Transform* destination, Engine::Transform* height, float force, JumpView view) {
                ++calls;
                got = Offer{destination->GetGameObject().Name(), height->GetGameObject().Name(), force, view};
            },
            c.weight);
        EXPECT_EQ(jumping->IsJump(), c.isJump);
        // Counting the calls catches a jump offered twice, which `got` alone would hide because
        // the last call overwrites it.
        EXPECT_EQ(calls, c.offer ? 1 : 0);
        // A missing call has already failed the count above; testing `got` here keeps the code
        // from reading an empty optional.
        if (c.offer && got) {
            EXPECT_EQ(got->destination, c.offer->destination);
            EXPECT_EQ(got->height, c.offer->height);
            EXPECT_EQ(got->force, c.offer->force);
            EXPECT_EQ(got->view, c.offer->view);
        }
        // The hole switches both objects off at either weight, on the stack way as well as the
        // usual one.
        EXPECT_EQ(var2->ActiveSelf(), c.kind != Hole);
        EXPECT_EQ(deadZone->ActiveSelf(), c.kind != Hole);
        // Without a callback nothing is called, but the ledge still decides.
        jumping->SetIsJump(!c.isJump);
        // The flag was just set to the opposite of what is expected, so the next check passes only
        // if this call decides it afresh.
        jumping->Jump(nullptr, c.weight);
        EXPECT_EQ(jumping->IsJump(), c.isJump);
    }
}

// Loads fields from JSON twice, first with good values and then with one that does not fit, and
// checks the jump's choice and the log after them.
TEST_F(WaysTest, ASegmentSetsAJumpsThresholdAndForcesAndABadValueIsKept) {
    auto* go = GameObject::Create("Pit");
    auto& ramp = go->AddComponent<JumpObstacle>();
    ramp.SetDestinationJump(Target(*go, "Destination"));
    ramp.SetDestinationJumpFall(Target(*go, "DestinationFall"));
    // Must exist before the fields are applied, since it counts the warnings logged by both loads.
    Engine::Testing::LogCapture log;
    ramp.ApplyLevelFields(Engine::SettingsJson::parse(R"({"_breakingMin": 6, "_forceJumpFall": 5.5})"));
    EXPECT_EQ(log.CountAtLeast(Engine::LogLevel::Warning), 0);
    std::string target;
    float force = 0.0f;
    auto hear = [&](Engine::Transform* to, Engine::Transform*, float f, JumpView) {
        target = to->GetGameObject().Name();
        force = f;
    };
    // The threshold itself still takes the light way: with 6 loaded, weight 6 goes to Destination
    // and 7 to DestinationFall.
    ramp.Jump(hear, 6);
    EXPECT_EQ(target, "Destination");
    ramp.Jump(hear, 7);
    EXPECT_EQ(target, "DestinationFall");
    EXPECT_FLOAT_EQ(force, 5.5f);
    // 3000000000 is above 2147483647, the largest 32-bit int, so the field keeps the 6 from the
    // first load and a warning is logged.
    ramp.ApplyLevelFields(Engine::SettingsJson::parse(R"({"_breakingMin": 3000000000})"));
    EXPECT_EQ(ramp.BreakingMin(), 6);
    EXPECT_GE(log.CountAtLeast(Engine::LogLevel::Warning), 1);
}

// Builds a character and a trampoline at z 10 with two landing points, a trigger and an object to
// hide. Both curves run over health 0 to 10, so results can be worked out by hand; they take
// effect only once a test calls SetIsCurve(true).
class CurveJumpTest : public WaysTest {
protected:
    void SetUp() override {
        WaysTest::SetUp();
        auto* character = GameObject::Create("Player");
        player = &character->AddComponent<PlayerHandler>();
        // The last argument, 7.5, is the value at which the curve test expects both curves to be
        // read.
        player->Setup(std::make_unique<HealthSystem>(30.0f, -2.0f, 7.5f), nullptr);
        auto* go = GameObject::Create("Trampoline");
        go->GetTransform().SetPosition(Vector3(0.0f, 0.0f, 10.0f));
        trigger = &go->AddComponent<Engine::BoxCollider>();
        trigger->SetIsTrigger(true);
        hidden = Target(*go, "Arrow");
        first = &Target(*go, "Land1")->GetTransform();
        // The z of 3 is the value a curve jump replaces; x and y have to survive.
        first->SetLocalPosition(Vector3(1.0f, 2.0f, 3.0f));
        second = &Target(*go, "Land2")->GetTransform();
        jump = &go->AddComponent<JumpCurveObstacle>();
        jump->SetEndPoint({first, second});
        jump->SetColider(trigger);
        jump->SetDeactiveObjects({hidden});
        jump->SetAnimatorCurveDuration(Engine::AnimationCurve::Linear(0.0f, 1.0f, 10.0f, 2.0f));
        jump->SetAnimatorCurveDirectionZ(Engine::AnimationCurve::Linear(0.0f, 4.0f, 10.0f, 8.0f));
    }
    PlayerHandler* player = nullptr;
    Engine::BoxCollider* trigger = nullptr;
    GameObject* hidden = nullptr;
    Engine::Transform* first = nullptr;
    Engine::Transform* second = nullptr;
    JumpCurveObstacle* jump = nullptr;
};

TEST_F(CurveJumpTest, ACurveJumpTakesItsDurationAndFirstLandingFromTheCharactersHealth) {
    jump->SetIsCurve(true);
    auto way = jump->GetPositionWay(*player);
    // The duration curve rises from 1 to 2 over 0 to 10, so at 7.5 it gives 1 + 0.75 = 1.75.
    EXPECT_FLOAT_EQ(way->Duration, 1.75f);
    // The z curve rises from 4 to 8, so at 7.5 it gives 4 + 4 * 0.75 = 7.
    EXPECT_EQ(first->LocalPosition(), Vector3(1.0f, 2.0f, 7.0f));
    // The end is in world space: the trampoline's z 10 plus the landing point's new local z 7
    // makes 17.
    EXPECT_EQ(way->EndPosition, Vector3(1.0f, 2.0f, 17.0f));
    EXPECT_EQ(way->StartPosition, Vector3(0.0f, 0.0f, 10.0f));
    ASSERT_EQ(way->MultiplyEnd.size(), 2u);
    // The way carries the landing points themselves, in the order given to SetEndPoint.
    EXPECT_EQ(way->MultiplyEnd[1].Get(), second);
    EXPECT_EQ(way->TypeObstacle, TypeObstaclePositiv::Jump);
    EXPECT_EQ(way->Damage, 2);
    EXPECT_EQ(way->MoreThenPlayerHealth, -2);
    EXPECT_EQ(way->ColliderObstacle.Get(), trigger);
    EXPECT_FALSE(hidden->ActiveSelf());

    // Without a landing point the curves cannot apply: logged, the old values stay.
    jump->SetEndPoint({});
    // Opened after the first, successful call, so its last line can only come from the call
    // without landing points.
    Engine::Testing::LogCapture log;
    EXPECT_FLOAT_EQ(jump->GetPositionWay(*player)->Duration, 1.75f);
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back().text, "ERROR JUMP FINISH");
}

// Taking the way switches the trigger off, and only elapsed time switches it back on; no exit or
// reset is simulated.
TEST_F(CurveJumpTest, ACurveJumpIsOfferedAgainOneAndAHalfSecondsAfterEachUse) {
    auto way = jump->GetPositionWay(*player);
    EXPECT_FLOAT_EQ(way->Duration, 3.0f);  // no curves: the jump's own duration
    // Without SetIsCurve(true) the landing point is not moved either, although both curves are
    // set.
    EXPECT_EQ(first->LocalPosition().z, 3.0f);
    EXPECT_FALSE(trigger->Enabled());
    // The two steps bracket the 1.5 seconds: still off at 1.4, on again by 1.6.
    StepSeconds(1.4f);
    EXPECT_FALSE(trigger->Enabled());
    StepSeconds(0.2f);
    EXPECT_TRUE(trigger->Enabled());
}

// Drives the fall by hand in the order its parts depend on: rig change, "Fall" event, Rotate, then
// FallDown. It runs once for each lean, as the direction follows the lean's sign.
TEST_F(WaysTest, TheBeamFallRollsTheHipsAwayFromTheRootsLeanAndPitchesThemWhenFallingDown) {
    for (float lean : {-30.0f, 30.0f}) {
        SCOPED_TRACE(lean);
        auto* character = GameObject::Create("Player");
        auto& rig = character->AddComponent<CharacterRigBonesReference>();
        auto* rigRoot = Target(*character, "Rig");
        auto* root = Target(*rigRoot, "Root");
        auto* hips = Target(*root, "Hips");
        // The index is filled directly because this rig has only two of the bones; RigChanged on
        // the index would log an error for each of the others.
        rig.bonesReferences[CharacterBone::Root] = &root->GetTransform();
        rig.bonesReferences[CharacterBone::Hips] = &hips->GetTransform();
        // Leaning right about z (negative z angles tip the up vector to the right).
        root->GetTransform().SetLocalEulerAngles(Vector3(0.0f, 0.0f, lean));
        auto& fall = character->AddComponent<BeamFall>();
        fall.SetRigBones(&rig);
        fall.RigChanged(PlayerCharacterSkinSettings{}, rigRoot->GetTransform());
        // The test never adds this component, so finding it shows that RigChanged put it on the
        // rig's root object.
        auto* events = rigRoot->GetComponent<BeamFallEvents>();
        ASSERT_NE(events, nullptr);

        events->Receive(Engine::AnimationEvent{"Fall"});
        // Taken after the event and before the root is turned below, so it is the rotation the
        // fall has to keep.
        const Engine::Quaternion held = root->GetTransform().Rotation();
        events->Rotate();
        root->GetTransform().SetLocalEulerAngles(Vector3::Zero());  // the clip turns it; the fall holds it
        const bool right = lean < 0.0f;
        // A lean of -30 counts as right and gives direction -1; a lean of 30 gives 1.
        EXPECT_EQ(fall.Direction(), right ? -1.0f : 1.0f);
        StepSeconds(0.6f);
        EXPECT_TRUE(Engine::Quaternion::Angle(root->GetTransform().Rotation(), held) < 0.01f);
        EXPECT_NEAR(fall.Speed(), BeamFall::ROLL_SPEED, 1.0f);
        // DeltaAngle gives the signed turn from 0, so an angle read as 330 counts as -30 and its
        // sign can be compared.
        const float z = Engine::Mathf::DeltaAngle(0.0f, hips->GetTransform().LocalEulerAngles().z);
        EXPECT_EQ(z < 0.0f, right) << z;
        // The angle is local to the root, so the root's own lean of 30 adds nothing to it.
        EXPECT_GT(std::abs(z), 30.0f);

        fall.FallDown();
        StepSeconds(0.1f);
        EXPECT_GT(std::abs(hips->GetTransform().LocalEulerAngles().x), 1.0f);
        fall.FallDownOff();
        EXPECT_FALSE(fall.IsFallDown());
        // Removed at once, so that the first character is not stepped along with the second.
        Engine::Object::DestroyImmediate(character);
    }
}

}  // namespace
