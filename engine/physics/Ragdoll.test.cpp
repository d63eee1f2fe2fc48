/*
 * Runs ragdolls on a small hand-built biped through whole engine frames and checks their
 * structure, pinning, collapse, kinematic following and release speed. The fixture makes the rig
 * and its bone table; each test then creates a ragdoll, steps time and compares muscles with
 * bones. Because targets are read in LateUpdate and used in FixedUpdate, a moved rig needs more
 * than one frame before its muscles catch up.
 */
#include "engine/physics/Ragdoll.h"

#include <gtest/gtest.h>

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTestScene.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

using Testing::MakeBox;

// The rig has no animation, so its bones stay where the tests put them, apart from what the
// mapping writes.
class RagdollTest : public Testing::EngineTest {
protected:
    // A standing biped rig whose bones are named "b_<Bone>".
    GameObject& MakeRig(Vector3 at) {
        GameObject* character = GameObject::Create("Hero");
        character->GetTransform().SetPosition(at);
        Transform& root = character->GetTransform();
        auto bone = [](const char* name, Transform& parent, Vector3 local) -> Transform& {
            GameObject* go = GameObject::CreateChild(name, parent);
            go->GetTransform().SetLocalPosition(local);
            return go->GetTransform();
        };
        // Offsets are local and add up: the chest stands at 1.4, the head at 1.7 and the feet at
        // 0.08.
        Transform& hips = bone("b_Hips", root, Vector3(0, 1.0f, 0));
        Transform& spine = bone("b_Spine", hips, Vector3(0, 0.2f, 0));
        Transform& chest = bone("b_Chest", spine, Vector3(0, 0.2f, 0));
        bone("b_Head", chest, Vector3(0, 0.3f, 0));
        // Left is negative x. The sign mirrors the sideways offsets only.
        for (float side : {-1.0f, 1.0f}) {
            std::string s = side < 0 ? "Left" : "Right";
            Transform& upper = bone(("b_" + s + "UpperLeg").c_str(), hips, Vector3(0.12f * side, -0.05f, 0));
            Transform& lower = bone(("b_" + s + "LowerLeg").c_str(), upper, Vector3(0, -0.45f, 0));
            // The small forward offset tilts the lower leg's segment, whose longest axis is still
            // y.
            bone(("b_" + s + "Foot").c_str(), lower, Vector3(0, -0.42f, 0.05f));
            Transform& arm = bone(("b_" + s + "UpperArm").c_str(), chest, Vector3(0.2f * side, 0.15f, 0));
            Transform& fore = bone(("b_" + s + "LowerArm").c_str(), arm, Vector3(0.28f * side, 0, 0));
            bone(("b_" + s + "Hand").c_str(), fore, Vector3(0.25f * side, 0, 0));
        }
        return *character;
    }
    // The loop starts at 1 to leave out Root, as the rig's top object is called "Hero" and has no
    // "b_" name; it is set by hand afterwards.
    RagdollBones BonesOf(GameObject& rig) {
        std::map<RagdollBone, std::string> names;
        for (int i = 1; i < RagdollBones::COUNT; ++i)
            names[RagdollBone(i)] = std::string("b_") + RagdollBones::NameOf(RagdollBone(i));
        RagdollBones bones = RagdollBones::Find(rig.GetTransform(), names);
        bones.Set(RagdollBone::Root, &rig.GetTransform());
        return bones;
    }
    // Two different layers, so that Build turns off collisions between them.
    static constexpr int CHARACTER = 8;
    static constexpr int RAGDOLL = 9;
};

TEST_F(RagdollTest, BuildsAMusclePerBoneAndReportsReady) {
    GameObject& rig = MakeRig(Vector3::Zero());
    Ragdoll* ragdoll = Ragdoll::Create(rig, BonesOf(rig), RagdollSettings{70.0f, CHARACTER, RAGDOLL});
    ASSERT_NE(ragdoll, nullptr);
    int readies = 0;
    // Subscribing after Create is early enough, since the event fires from Start and not from
    // Build.
    auto token = ragdoll->Ready().Subscribe([&] { ++readies; });
    EXPECT_FALSE(ragdoll->IsReady());
    // Every bone but Root.
    ASSERT_EQ(ragdoll->Muscles().size(), 16u);
    float mass = 0;
    for (auto& m : ragdoll->Muscles()) {
        mass += m.body->Mass();
        EXPECT_EQ(m.body->GetGameObject().Layer(), RAGDOLL);
        EXPECT_EQ(m.joint == nullptr, m.bone == RagdollBone::Hips);
    }
    // Holds although the table's shares add up to 0.93, because Build divides by their sum.
    EXPECT_NEAR(mass, 70.0f, 1e-3f);
    EXPECT_EQ(ragdoll->GetMuscle(RagdollBone::LeftHand)->joint->ConnectedBody(),
              ragdoll->GetMuscle(RagdollBone::LeftLowerArm)->body);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(CHARACTER, RAGDOLL));
    StepFrame(0.02f);
    EXPECT_TRUE(ragdoll->IsReady());
    EXPECT_EQ(readies, 1);

    // The muscles nest like the bones, the upper legs first under the hips.
    Transform& hips = ragdoll->GetMuscle(RagdollBone::Hips)->body->GetTransform();
    EXPECT_EQ(hips.GetChild(0), &ragdoll->GetMuscle(RagdollBone::LeftUpperLeg)->body->GetTransform());
    EXPECT_EQ(hips.GetChild(1), &ragdoll->GetMuscle(RagdollBone::RightUpperLeg)->body->GetTransform());
    // Counts through the nested tree, so a muscle parented outside it would be missed here.
    EXPECT_EQ(ragdoll->RagdollRoot()->GetComponentsInChildren<Rigidbody>().size(), 16u);

    // Spine and chest on one bone: one muscle, the head and arms hang from it.
    GameObject& other = MakeRig(Vector3(5, 0, 0));
    RagdollBones shared = BonesOf(other);
    // Both table entries now name the spine's transform. The spine comes first in the build order,
    // so it keeps the muscle and the chest has none.
    shared.Set(RagdollBone::Chest, shared.Get(RagdollBone::Spine));
    Ragdoll* merged = Ragdoll::Create(other, shared, RagdollSettings{7500.0f, CHARACTER, RAGDOLL});
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->Muscles().size(), 15u);
    EXPECT_EQ(merged->GetMuscle(RagdollBone::Chest), nullptr);
    // The parent walk goes from head to chest, whose transform leads to the spine's muscle.
    EXPECT_EQ(merged->GetMuscle(RagdollBone::Head)->joint->ConnectedBody(),
              merged->GetMuscle(RagdollBone::Spine)->body);
    EXPECT_EQ(merged->GetMuscle(RagdollBone::LeftUpperArm)->joint->ConnectedBody(),
              merged->GetMuscle(RagdollBone::Spine)->body);

    // With no hips bone, Create has to give up before building.
    EXPECT_EQ(Ragdoll::Create(*GameObject::Create("Empty"), RagdollBones{}, RagdollSettings{}), nullptr);
}

// The floor's top is at y = 0 and it reaches to x = 20 either way, enough for both rigs. The very
// different masses show that neither holding the pose nor coming to rest depends on weight.
TEST_F(RagdollTest, AnAlivePinnedRagdollHoldsThePoseAndADeadOneComesToRest) {
    MakeBox("Floor", Vector3(0, -0.5f, 0), Vector3(40, 1, 20));
    for (float mass : {70.0f, 7500.0f}) {
        SCOPED_TRACE(mass);
        // The first ragdoll is still lying at x = 0 when the second is made, so the second stands
        // 10 away.
        GameObject& rig = MakeRig(Vector3(mass > 100 ? 10.0f : 0.0f, 0, 0));
        Ragdoll* ragdoll = Ragdoll::Create(rig, BonesOf(rig), RagdollSettings{mass, CHARACTER, RAGDOLL});
        const RagdollMuscle& hips = *ragdoll->GetMuscle(RagdollBone::Hips);
        StepSeconds(1.0f, 0.02f);
        // Gravity adds about 0.2 of downward speed per step. Leaving the joints aside, a sag of
        // roughly 0.008 is enough for the pin to cancel it, well inside the margin.
        EXPECT_NEAR(hips.body->Position().y, 1.0f, 0.1f);  // pinned against gravity

        ragdoll->SetState(RagdollState::Dead);
        EXPECT_EQ(ragdoll->Mode(), RagdollMode::Active);
        // 300 fixed steps, for the fall and for the bodies to settle.
        StepSeconds(6.0f, 0.02f);
        for (auto& m : ragdoll->Muscles()) {
            SCOPED_TRACE(RagdollBones::NameOf(m.bone));
            EXPECT_LT(m.body->Velocity().Magnitude(), 0.1f);
            // The position is that of the bone's origin, not the lowest point of the collider; the
            // margin allows for slight sinking.
            EXPECT_GT(m.body->Position().y, -0.05f);  // on the floor, not through it
        }
        EXPECT_LT(hips.body->Position().y, 0.5f);  // fallen
        // Mapping weight 1: the rig's hips show the ragdoll's.
        EXPECT_LT(Vector3::Distance(hips.target->Position(), hips.body->Position()), 1e-3f);
    }
}

TEST_F(RagdollTest, KinematicModeFollowsTheAnimatedBones) {
    GameObject& rig = MakeRig(Vector3::Zero());
    Ragdoll* ragdoll = Ragdoll::Create(rig, BonesOf(rig), RagdollSettings{70.0f, CHARACTER, RAGDOLL});
    ragdoll->SetMode(RagdollMode::Kinematic);
    StepFrame(0.02f);
    rig.GetTransform().SetPosition(Vector3(2, 0, 0));  // the animation moves the character
    // The first frame's LateUpdate reads the moved bones and the second frame's FixedUpdate
    // carries the muscles there; one frame would leave them behind.
    StepFrames(2, 0.02f);
    for (auto& m : ragdoll->Muscles()) {
        EXPECT_TRUE(m.body->IsKinematic());
        EXPECT_LT(Vector3::Distance(m.body->Position(), m.target->Position()), 1e-4f);
    }
    // Compares with a fixed number as well, since muscles and bones that had both stayed put would
    // pass the loop above.
    EXPECT_NEAR(ragdoll->GetMuscle(RagdollBone::Head)->body->Position().x, 2.0f, 1e-4f);

    // A muscle destroyed by someone else is dropped; the rest keeps working.
    Object::Destroy(&ragdoll->GetMuscle(RagdollBone::LeftLowerArm)->body->GetGameObject());
    // Switching mode visits every muscle, so this also checks that ApplyMode and the steps after
    // it pass over destroyed bodies.
    ragdoll->SetMode(RagdollMode::Active);
    StepFrames(3, 0.02f);
    EXPECT_EQ(ragdoll->GetMuscle(RagdollBone::LeftHand)->body, nullptr);  // it was a child of the lower arm
    EXPECT_NE(ragdoll->GetMuscle(RagdollBone::RightHand)->body, nullptr);
}

TEST_F(RagdollTest, ALeftKinematicRagdollGoesOnAtTheSpeedItWasCarried) {
    // Without gravity, the speed handed over at release is the main thing that moves the ragdoll.
    Physics::SetGravity(Vector3::Zero());
    GameObject& rig = MakeRig(Vector3::Zero());
    Ragdoll* ragdoll = Ragdoll::Create(rig, BonesOf(rig), RagdollSettings{70.0f, CHARACTER, RAGDOLL});
    ragdoll->SetMode(RagdollMode::Kinematic);
    StepFrame(0.02f);
    // Carried forward at 5 per second, then let go.
    for (int i = 1; i <= 5; ++i) {
        // 0.1 per frame of 0.02 is 5 per second.
        rig.GetTransform().SetPosition(Vector3(0, 0, 0.1f * float(i)));
        StepFrame(0.02f);
    }
    // Dead instead of just Active: an alive ragdoll would be pinned to its now resting targets and
    // lose the speed. SetState also changes the mode, which triggers the handover.
    ragdoll->SetState(RagdollState::Dead);
    StepFrame(0.02f);
    const Rigidbody* hips = ragdoll->GetMuscle(RagdollBone::Hips)->body.Get();
    // The tolerance leaves room for the joints to pass some speed between muscles.
    EXPECT_NEAR(hips->Velocity().z, 5.0f, 0.5f);
}

}  // namespace
}  // namespace Engine
