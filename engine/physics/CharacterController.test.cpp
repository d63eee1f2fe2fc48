/*
 * Walks a capsule through small box scenes and checks where it ends up and whether it is grounded.
 * Walk stands in for game code: it supplies its own gravity, calls Move once and then steps the
 * frame. The scenes cover steps, slopes, walls, ledges, triggers and a moving platform, mostly
 * with the controller's default dimensions and limits.
 */
#include "engine/physics/CharacterController.h"

#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTestScene.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

using Testing::ContactLog;
using Testing::MakeBox;

class CharacterControllerTest : public Testing::EngineTest {
protected:
    CharacterController& MakeWalker(Vector3 at) {
        GameObject* go = GameObject::Create("Walker");
        go->GetTransform().SetPosition(at);
        auto& cc = go->AddComponent<CharacterController>();
        // The default capsule is 2 high, so its centre belongs 1 above the feet.
        cc.SetCenter(Vector3(0, 1, 0));  // feet at the object's origin
        return cc;
    }
    // Walks forward at 3 m/s with gravity for `seconds`, one Move per frame.
    void Walk(CharacterController& cc, float seconds, Vector3 direction = Vector3::Forward()) {
        float fall = 0;
        for (float t = 0; t < seconds; t += 0.02f) {
            // On the ground a steady -1 presses down 0.02 per frame, so the downward sweep keeps
            // finding the floor and the walker stays grounded. In the air the fall speed grows by
            // about 0.196 per frame.
            fall = cc.IsGrounded() ? -1.0f : fall - 9.81f * 0.02f;
            cc.Move(direction * (3.0f * 0.02f) + Vector3(0, fall * 0.02f, 0));
            StepFrame(0.02f);
        }
    }
};

TEST_F(CharacterControllerTest, ClimbsAStepAndStopsAtAWall) {
    MakeBox("Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 40));  // top at 0
    MakeBox("Step", Vector3(0, 0.1f, 5), Vector3(20, 0.2f, 6));  // top at 0.2, from z = 2 to 8
    MakeBox("Wall", Vector3(0, 1.5f, 9), Vector3(20, 3, 2));     // face at z = 8
    auto& cc = MakeWalker(Vector3(0, 0.01f, 0));
    // Four seconds at 3 m/s would cover 12 units, so the walker is still pushing against the wall
    // at the end and the Sides flag is set on the last move.
    Walk(cc, 4.0f);
    Vector3 p = cc.GetTransform().Position();
    EXPECT_NEAR(p.y, 0.2f, 0.02f);  // standing on the step
    EXPECT_NEAR(p.z, 7.5f, 0.02f);  // the capsule's radius short of the wall
    EXPECT_NEAR(p.x, 0.0f, 1e-3f);
    EXPECT_TRUE(cc.IsGrounded());
    EXPECT_TRUE(HasFlag(cc.GetCollisionFlags(), CollisionFlags::Sides));
}

TEST_F(CharacterControllerTest, AStepHigherThanTheOffsetIsAWall) {
    MakeBox("Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 40));
    MakeBox("Ledge", Vector3(0, 0.25f, 5), Vector3(20, 0.5f, 6));  // 0.5 high, step offset 0.3
    auto& cc = MakeWalker(Vector3(0, 0.01f, 0));
    Walk(cc, 2.0f);
    Vector3 p = cc.GetTransform().Position();
    EXPECT_NEAR(p.y, 0.0f, 0.02f);
    // The ledge's face is at z = 5 - 3 = 2, and the radius of 0.5 stops the centre at 1.5.
    EXPECT_NEAR(p.z, 1.5f, 0.02f);
    EXPECT_TRUE(cc.IsGrounded());
}

TEST_F(CharacterControllerTest, ClimbsSlopesUpToTheSlopeLimit) {
    struct Case {
        float degrees;
        bool climbs;
    };
    // The angles lie on either side of the default slope limit of 45 degrees.
    for (Case c : {Case{30.0f, true}, Case{60.0f, false}}) {
        SCOPED_TRACE(c.degrees);
        Physics::Reset();
        MakeBox("Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 40));
        // A long plank tilted up along +z, its low edge buried at z = 2.
        float a = c.degrees * Mathf::Deg2Rad;
        // The centre is half the plank's length, 4, up the incline from z = 2. At 30 degrees that
        // gives y = 2 - 0.2 = 1.8 and z = about 5.46.
        auto& ramp =
            MakeBox("Ramp", Vector3(0, 4 * std::sin(a) - 0.2f, 2 + 4 * std::cos(a)), Vector3(10, 0.4f, 8));
        ramp.GetTransform().SetRotation(Quaternion::Euler(-c.degrees, 0, 0));
        ramp.SetSize(Vector3(10, 0.4f, 8));
        auto& cc = MakeWalker(Vector3(0, 0.01f, 0));
        Walk(cc, 2.0f);
        float height = cc.GetTransform().Position().y;
        if (c.climbs) {
            EXPECT_GT(height, 1.5f);
            EXPECT_TRUE(cc.IsGrounded());
        } else {
            // Slightly above the step offset of 0.3, so a foothold within step height passes but a
            // climb does not.
            EXPECT_LT(height, 0.35f);
        }
        // Destroyed at once so that the next angle does not meet this ramp or a second floor.
        Object::DestroyImmediate(&cc.GetGameObject());
        Object::DestroyImmediate(&ramp.GetGameObject());
        Object::DestroyImmediate(GameObject::Find("Floor"));
    }
}

TEST_F(CharacterControllerTest, SlidesAlongAnAngledWallAndFallsWhenUnsupported) {
    MakeBox("Floor", Vector3(0, -0.5f, 0), Vector3(6, 1, 6));  // ends at x = +-3
    GameObject* wall = &MakeBox("Wall", Vector3(0, 1.5f, 2), Vector3(10, 3, 0.5f)).GetGameObject();
    // Turned by 45 degrees, the wall meets forward motion at an angle and leaves part of it to
    // slide along.
    wall->GetTransform().SetRotation(Quaternion::Euler(0, 45, 0));
    auto& cc = MakeWalker(Vector3(0, 0.01f, 0));
    Walk(cc, 1.0f);
    Vector3 p = cc.GetTransform().Position();
    // The absolute value accepts a deflection to either side.
    EXPECT_GT(std::fabs(p.x), 0.3f);  // deflected sideways along the wall
    EXPECT_TRUE(cc.IsGrounded());

    auto& runner = MakeWalker(Vector3(0, 0.01f, -2.5f));
    runner.GetGameObject().SetName("Runner");
    // Starting at z = -2.5, the runner passes the edge after half a unit and spends most of the
    // second falling.
    Walk(runner, 1.0f, Vector3::Back());  // off the floor's edge at z = -3
    EXPECT_FALSE(runner.IsGrounded());
    EXPECT_LT(runner.GetTransform().Position().y, -0.5f);
}

TEST_F(CharacterControllerTest, ItFiresTriggersAndRidesAPlatformThatMovesIt) {
    MakeBox("Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 40));
    auto& zone = MakeBox("Zone", Vector3(0, 1, 3), Vector3(4, 2, 1));
    zone.SetIsTrigger(true);
    auto& log = zone.GetGameObject().AddComponent<ContactLog>();
    auto& cc = MakeWalker(Vector3(0, 0.01f, 0));
    // Two seconds cover about 6 units, enough to enter the zone at z = 2.5 and leave it beyond
    // 3.5, which a blocking collider would prevent.
    Walk(cc, 2.0f);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.Collapsed().front(), "TriggerEnter:Walker");
    EXPECT_EQ(log.Collapsed().back(), "TriggerExit:Walker");

    // A platform carries the controller by moving it by its own displacement.
    GameObject* platform = GameObject::Create("Platform");
    platform->GetTransform().SetPosition(Vector3(0, 0.25f, 12));
    platform->AddComponent<BoxCollider>().SetSize(Vector3(3, 0.5f, 3));
    auto& body = platform->AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    // The platform's top is at 0.25 + 0.25 = 0.5, so the feet start just clear of it.
    cc.GetTransform().SetPosition(Vector3(0, 0.51f, 12));
    // Both objects were placed through their transforms, so physics is brought up to date before
    // the first Move sweeps against them.
    Physics::SyncTransforms();
    for (int i = 0; i < 50; ++i) {
        // Fifty of these add up to 1.0 sideways and 0.5 up, which the final position is checked
        // against. The controller gets a little less rise than the platform so that it stays
        // pressed onto it.
        Vector3 step(0.02f, 0.01f, 0);
        body.MovePosition(body.Position() + step);
        cc.Move(step + Vector3(0, -0.005f, 0));
        StepFrame(0.02f);
    }
    Vector3 p = cc.GetTransform().Position();
    EXPECT_NEAR(p.x, 1.0f, 0.02f);
    EXPECT_NEAR(p.y, 1.0f, 0.03f);  // on top of the platform, now 0.5 higher
}

}  // namespace
}  // namespace Engine
