/*
 * Steps small scenes at fixed frame times and compares poses, velocities, contact logs and ray
 * hits with values worked out from the geometry. Gravity is expected to be 9.81 m/s² along
 * negative y. Tolerances leave room for stepwise integration and contact softness, while the
 * determinism test at the end demands exact equality. Bodies in one test share one world, so their
 * placing and removal matter to the results.
 */
#include "engine/physics/Rigidbody.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTestScene.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

using Testing::ContactLog;
using Testing::MakeBall;
using Testing::MakeBox;

class RigidbodyTest : public Testing::EngineTest {};

// The capsule spans y = 0 to 2 above its object's origin, so at rest the origin itself lies on the
// ground's top at 0.5. Frozen rotation keeps the capsule upright, which is why the rotation can be
// compared with the identity.
TEST_F(RigidbodyTest, CapsuleFallingOntoBoxComesToRestOnIt) {
    MakeBox("Ground", Vector3(0, 0, 0), Vector3(10, 1, 10));  // top at 0.5
    GameObject* runner = GameObject::Create("Runner");
    runner->GetTransform().SetPosition(Vector3(0, 4, 0));
    auto& capsule = runner->AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.5f);
    capsule.SetHeight(2.0f);
    capsule.SetCenter(Vector3(0, 1, 0));  // feet at the object's origin
    auto& body = runner->AddComponent<Rigidbody>();
    body.SetFreezeRotation(true);
    auto& log = runner->AddComponent<ContactLog>();

    StepSeconds(4.0f);

    EXPECT_NEAR(runner->GetTransform().Position().y, 0.5f, 0.03f);
    EXPECT_NEAR(runner->GetTransform().Position().x, 0.0f, 1e-3f);
    EXPECT_LT(body.Velocity().Magnitude(), 0.05f);
    EXPECT_EQ(runner->GetTransform().Rotation(), Quaternion::Identity());
    ASSERT_FALSE(log.collisions.empty());
    EXPECT_EQ(log.Collapsed().front(), "CollisionEnter:Ground");
    const Collision& hit = log.collisions.front();
    ASSERT_GT(hit.ContactCount(), 0);
    EXPECT_GT(hit.GetContact(0).Normal().y, 0.9f);  // from the ground towards the capsule
    EXPECT_EQ(hit.GetContact(0).ThisCollider(), &capsule);
    EXPECT_GT(hit.RelativeVelocity().y, 5.0f);  // it hit at about 7 m/s
    // The ground has a collider but no body, so the other side of the contact reports null.
    EXPECT_EQ(hit.GetRigidbody(), nullptr);
}

// Position and rotation are requested together and must both arrive within the single following
// step, for a dynamic body as well as a kinematic one.
TEST_F(RigidbodyTest, MovePositionReachesTheTarget) {
    struct Case {
        bool kinematic;
    };
    for (Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.kinematic ? "kinematic" : "dynamic");
        Rigidbody& body = MakeBall("Mover", Vector3::Zero(), 0.5f, false);
        body.SetIsKinematic(c.kinematic);
        StepFrame(0.02f);
        Vector3 target(1, 2, 3);
        body.MovePosition(target);
        body.MoveRotation(Quaternion::Euler(0, 90, 0));
        StepFrame(0.02f);
        EXPECT_LT(Vector3::Distance(body.GetTransform().Position(), target), 1e-4f);
        EXPECT_LT(Vector3::Distance(body.Position(), target), 1e-4f);
        EXPECT_EQ(body.GetTransform().Rotation(), Quaternion::Euler(0, 90, 0));
        StepFrames(10, 0.02f);  // gravity off: it stays there
        EXPECT_LT(Vector3::Distance(body.GetTransform().Position(), target), 1e-3f);
        // Both cases finish at the same target, so a ball left over from the first would collide
        // with the second.
        Object::DestroyImmediate(&body.GetGameObject());
    }
}

TEST_F(RigidbodyTest, KinematicMovePositionPushesADynamicBody) {
    MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    Rigidbody& ball = MakeBall("Ball", Vector3(1.0f, 0.5f, 0), 0.5f);
    GameObject* pusher = GameObject::Create("Pusher");
    pusher->GetTransform().SetPosition(Vector3(-1.0f, 0.5f, 0));
    pusher->AddComponent<BoxCollider>();
    auto& kinematic = pusher->AddComponent<Rigidbody>();
    kinematic.SetIsKinematic(true);
    // Fifty moves of 0.05 m cover 2.5 m, taking the pusher from x = -1 to 1.5. Each target builds
    // on the pose reached by the step before, so a missed move would show in the final position.
    for (int i = 0; i < 50; ++i) {
        kinematic.MovePosition(kinematic.Position() + Vector3(0.05f, 0, 0));
        StepFrame(0.02f);
    }
    EXPECT_NEAR(pusher->GetTransform().Position().x, 1.5f, 1e-3f);
    EXPECT_GT(ball.GetTransform().Position().x, 2.4f);  // pushed ahead of the box
}

// The three balls stand 10 m apart and cannot touch, which isolates gravity, no gravity and a
// locked axis from one another.
TEST_F(RigidbodyTest, GravityForcesAndFreezing) {
    Rigidbody& falling = MakeBall("Falling", Vector3(0, 100, 0), 0.5f);
    Rigidbody& floating = MakeBall("Floating", Vector3(10, 100, 0), 0.5f, false);
    Rigidbody& pushed = MakeBall("Pushed", Vector3(20, 100, 0), 0.5f, false);
    // The mass has to be set before the impulse, since the velocity change is computed from the
    // mass at that moment.
    pushed.SetMass(2.0f);
    pushed.SetConstraints(RigidbodyConstraints::FreezePositionY);
    pushed.AddForce(Vector3(4, 4, 0), ForceMode::Impulse);  // 2 m/s along x for a 2 kg body
    StepSeconds(1.0f, 0.02f);
    EXPECT_NEAR(falling.Velocity().y, -9.81f, 0.05f);
    // The exact fall in 1 s is 4.905 m; integrating velocity first in 0.02 s steps gives about
    // 5.003 m, and the 0.15 tolerance admits that difference.
    EXPECT_NEAR(falling.GetTransform().Position().y, 100.0f - 0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(floating.GetTransform().Position().y, 100.0f, 1e-4f);
    EXPECT_NEAR(pushed.Velocity().x, 2.0f, 1e-3f);
    // The impulse also had a y part of 4, which the frozen axis must swallow.
    EXPECT_NEAR(pushed.GetTransform().Position().y, 100.0f, 1e-4f);
    EXPECT_NEAR(pushed.GetTransform().Position().x, 22.0f, 0.05f);
}

// Follows colliders through a change of owner: static at first, then part of a new body, then
// static again once that body is disabled. The knob sits on a child object, so the search for an
// owner has to reach up to the parent.
TEST_F(RigidbodyTest, ABodyAddedLaterTakesOverItsCollidersAndGivesThemBack) {
    MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
    auto& crate = MakeBox("Crate", Vector3(0, 3, 0), Vector3::One());
    GameObject* handle = GameObject::CreateChild("Handle", crate.GetTransform());
    handle->GetTransform().SetLocalPosition(Vector3(0, 0.75f, 0));
    auto& knob = handle->AddComponent<SphereCollider>();
    knob.SetRadius(0.25f);
    StepFrame(0.02f);
    EXPECT_EQ(crate.AttachedRigidbody(), nullptr);

    auto& body = crate.GetGameObject().AddComponent<Rigidbody>();
    EXPECT_EQ(crate.AttachedRigidbody(), &body);
    EXPECT_EQ(knob.AttachedRigidbody(), &body);
    // The crate has volume 1 and the knob about 0.065 at height 0.75, so the common centre is near
    // 0.065 * 0.75 / 1.065 = 0.046.
    EXPECT_GT(body.CenterOfMass().y, 0.0f);  // the knob pulls it up a little
    EXPECT_LT(body.CenterOfMass().y, 0.1f);
    StepSeconds(2.0f, 0.02f);
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.03f);  // fell and rests
    EXPECT_NEAR(handle->GetTransform().Position().y, 1.25f, 0.03f);

    body.SetEnabled(false);  // static again, where it is
    EXPECT_EQ(knob.AttachedRigidbody(), nullptr);
    // Moved up after the body is disabled: half a second of steps must not pull the crate down,
    // and queries must see its colliders at the new place.
    crate.GetTransform().SetPosition(Vector3(0, 5, 0));
    StepSeconds(0.5f, 0.02f);
    EXPECT_FLOAT_EQ(crate.GetTransform().Position().y, 5.0f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3::Down(), hit));
    EXPECT_EQ(hit.GetCollider(), &knob);
    // Crate centre 5, plus handle offset 0.75, plus knob radius 0.25 puts the first surface under
    // the ray at 6.
    EXPECT_NEAR(hit.Point().y, 6.0f, 1e-3f);
}

TEST_F(RigidbodyTest, BoundsSleepAndPointVelocity) {
    auto& box = MakeBox("Box", Vector3(1, 2, 3), Vector3(2, 1, 1));
    box.GetTransform().SetLocalScale(Vector3(2, 2, 2));
    box.SetSize(Vector3(2, 1, 1));  // scale is read when the size is set
    Bounds b = box.GetBounds();
    EXPECT_LT(Vector3::Distance(b.Center(), Vector3(1, 2, 3)), 1e-4f);
    EXPECT_LT(Vector3::Distance(b.Size(), Vector3(4, 2, 2)), 1e-3f);

    Rigidbody& spinner = MakeBall("Spinner", Vector3(10, 0, 0), 0.5f, false);
    // The default drag of 0.05 would trim the spin to about 0.999 in one step and use up nearly
    // the whole tolerance.
    spinner.SetAngularDrag(0);
    spinner.SetAngularVelocity(Vector3(0, 0, 1));
    StepFrame(0.02f);
    // A spin of 1 rad/s about z at an arm of 1 m along x gives (0, 0, 1) x (1, 0, 0) = (0, 1, 0).
    Vector3 v = spinner.GetPointVelocity(spinner.Position() + Vector3(1, 0, 0));
    EXPECT_LT(Vector3::Distance(v, Vector3(0, 1, 0)), 1e-3f);

    MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
    // Starts exactly in contact, with the radius equal to its height above the ground's top, so it
    // can settle and fall asleep.
    Rigidbody& ball = MakeBall("Ball", Vector3(0, 0.5f, 0), 0.5f);
    auto& log = ball.GetGameObject().AddComponent<ContactLog>();
    EXPECT_TRUE(Driver().StepUntil([&] { return ball.IsSleeping(); }, 400, 0.02f));
    size_t lines = log.lines.size();
    StepFrames(5, 0.02f);
    EXPECT_EQ(log.lines.size(), lines);  // no stays while asleep
    ball.WakeUp();
    EXPECT_FALSE(ball.IsSleeping());
    ball.SetPosition(Vector3(0, 3, 0));  // lifted off: the contact ends
    StepFrame(0.02f);
    EXPECT_EQ(log.lines.back(), "CollisionExit:Ground");
}

// The balls start apart but offset sideways, so they strike each other and the ground off-centre,
// where a difference in solving order would spread into the results.
TEST_F(RigidbodyTest, SameInputsGiveTheSameRun) {
    auto run = [this] {
        // The reset, and destroying every object at the end, give the second run the same starting
        // world as the first.
        Physics::Reset();
        MakeBox("Ground", Vector3(0, 0, 0), Vector3(10, 1, 10));
        std::vector<Rigidbody*> balls;
        for (int i = 0; i < 6; ++i)
            balls.push_back(&MakeBall("Ball", Vector3(0.3f * i, 2.0f + i, 0.1f * i), 0.4f));
        StepSeconds(2.0f);
        std::vector<float> out;
        for (auto* b : balls) {
            Vector3 p = b->GetTransform().Position();
            out.insert(out.end(), {p.x, p.y, p.z});
            Object::DestroyImmediate(&b->GetGameObject());
        }
        Object::DestroyImmediate(GameObject::Find("Ground"));
        return out;
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace Engine
