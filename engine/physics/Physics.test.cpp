/*
 * Runs the physics layer through small live scenes, each test building its objects, stepping
 * frames and then checking what was reported or hit. Contact tests attach a log component to an
 * object and compare its lines; query tests cast rays and shapes against boxes at known places, so
 * the expected distances follow from the layout. The steps are 0.02 s, which the speeds and step
 * counts below rely on. Test cases share no objects, but within one test the order of build,
 * change and step decides which events appear.
 */
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Trace.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsTestScene.h"
#include "engine/scene/LayerMask.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

using Testing::ContactLog;
using ::testing::ElementsAre;
using Testing::MakeBall;
using Testing::MakeBox;

class PhysicsTest : public Testing::EngineTest {
protected:
    // A static trigger at the origin and a ball flying through it along x at 5 m/s.
    void BuildCrossing() {
        trigger = &MakeBox("Gate", Vector3::Zero(), Vector3(1, 1, 1));
        trigger->SetIsTrigger(true);
        gateLog = &trigger->GetGameObject().AddComponent<ContactLog>();
        ball = &MakeBall("Ball", Vector3(-2, 0, 0), 0.25f, false);
        ball->SetVelocity(Vector3(5, 0, 0));
        ballLog = &ball->GetGameObject().AddComponent<ContactLog>();
    }
    // These pointers are refilled by each BuildCrossing call and dangle once their objects are
    // destroyed, so a test that tears the scene down has to build again before using them.
    BoxCollider* trigger = nullptr;
    Rigidbody* ball = nullptr;
    ContactLog* gateLog = nullptr;
    ContactLog* ballLog = nullptr;
};

TEST_F(PhysicsTest, ABodyCrossingATriggerGetsEnterStaysThenExit) {
    BuildCrossing();
    // Tracing must be on before the first step, because events are written as they are reported
    // and cannot be recovered later.
    Trace::SetKindEnabled("physics", true);
    StepSeconds(1.0f, 0.02f);
    EXPECT_THAT(gateLog->Collapsed(),
                ElementsAre("TriggerEnter:Ball", "TriggerStay:Ball", "TriggerExit:Ball"));
    EXPECT_THAT(ballLog->Collapsed(),
                ElementsAre("TriggerEnter:Gate", "TriggerStay:Gate", "TriggerExit:Gate"));
    // The ball spends about (1 + 0.5) / 5 = 0.3 s (15 steps) in the gate: one enter, the rest stays.
    long stays = std::count(gateLog->lines.begin(), gateLog->lines.end(), "TriggerStay:Ball");
    // The bounds leave a few steps either side of the estimate, since the exact first and last
    // step of contact depend on the contact tolerance and on where the 0.1 m steps fall.
    EXPECT_GE(stays, 12);
    EXPECT_LE(stays, 16);
    auto trace = Driver().TraceOf("physics");
    ASSERT_FALSE(trace.empty());
    // The gate and the ball are the only pair in the scene, so the trace starts with its enter and
    // ends with its exit.
    EXPECT_EQ(trace.front()["event"], "TriggerEnter");
    EXPECT_EQ(trace.back()["event"], "TriggerExit");
}

// The same crossing as above, with tracing left alone. The log check comes first to prove that
// callbacks did fire, so the empty trace is not just the result of nothing having happened.
TEST_F(PhysicsTest, PhysicsTraceIsOffUnlessAskedFor) {
    BuildCrossing();
    StepSeconds(1.0f, 0.02f);
    EXPECT_FALSE(gateLog->lines.empty());
    EXPECT_TRUE(Driver().TraceOf("physics").empty());
}

// Taking a collider out of the world drops its remembered pairs, so there is nothing left to
// compare against and no exit is sent. Four ways of leaving are tried, each on a freshly built
// scene.
TEST_F(PhysicsTest, LeavingTheWorldMidOverlapReportsNoExit) {
    enum class How { DisableTrigger, DeactivateGate, DestroyGate, DisableBall };
    for (How how : {How::DisableTrigger, How::DeactivateGate, How::DestroyGate, How::DisableBall}) {
        SCOPED_TRACE(int(how));
        BuildCrossing();
        ball->SetVelocity(Vector3(10, 0, 0));
        // At 10 m/s the ball moves 0.2 m a step and has 1.25 m to go before touching the gate
        // (from x = -2 to x = -0.75), so the first line comes after about seven steps.
        ASSERT_TRUE(Driver().StepUntil([&] { return !ballLog->lines.empty(); }, 100, 0.02f));
        ball->SetVelocity(Vector3::Zero());  // park inside the gate
        ball->GetTransform().SetPosition(Vector3::Zero());
        // Three steps are enough to turn the enter into stays, and far too few for Bullet to put
        // the resting ball to sleep, which would silence the stays.
        StepFrames(3, 0.02f);
        ASSERT_EQ(ballLog->Collapsed().back(), "TriggerStay:Gate");
        switch (how) {
            case How::DisableTrigger:
                trigger->SetEnabled(false);
                break;
            case How::DeactivateGate:
                trigger->GetGameObject().SetActive(false);
                break;
            case How::DestroyGate:
                Object::Destroy(&trigger->GetGameObject());
                break;
            case How::DisableBall:
                ball->GetComponent<Collider>()->SetEnabled(false);
                break;
        }
        // Raw lines are counted here, not collapsed ones, because further stays would vanish in
        // the collapsed form.
        size_t before = ballLog->lines.size();
        StepFrames(5, 0.02f);
        // A destroyed object lives to the end of the frame (one more stay), then goes without an exit.
        EXPECT_EQ(ballLog->lines.size(), before + (how == How::DestroyGate ? 1 : 0)) << ballLog->lines.back();
        EXPECT_EQ(ballLog->Collapsed().back(), "TriggerStay:Gate");
        if (how == How::DisableTrigger) {
            trigger->SetEnabled(true);  // back while overlapping: a new enter
            // Two steps are needed: the first reports the enter for the renewed pair, the second
            // the stay.
            StepFrames(2, 0.02f);
            EXPECT_THAT(ballLog->Collapsed(), ElementsAre("TriggerEnter:Gate", "TriggerStay:Gate",
                                                          "TriggerEnter:Gate", "TriggerStay:Gate"));
        }
        // The gate's own log is checked too, since an exit could have been sent to one side only.
        if (how == How::DisableBall) {
            EXPECT_EQ(gateLog->Collapsed().back(), "TriggerStay:Ball");
        }
        // The next round reuses the same names and places, so both objects must be gone first. In
        // the DestroyGate round the gate has already died, and touching it again would use a
        // dangling pointer.
        Object::DestroyImmediate(&ball->GetGameObject());
        if (how != How::DestroyGate) Object::DestroyImmediate(&trigger->GetGameObject());
        StepFrame(0.02f);
    }
}

// The boxes overlap by half (A spans x from -0.5 to 0.5, B from 0 to 1) and one is a trigger, yet
// with no body or controller on either side the pair filter never lets the pair through.
TEST_F(PhysicsTest, TwoStaticCollidersNeverReport) {
    auto& a = MakeBox("A", Vector3::Zero(), Vector3::One());
    auto& b = MakeBox("B", Vector3(0.5f, 0, 0), Vector3::One());
    b.SetIsTrigger(true);
    auto& logA = a.GetGameObject().AddComponent<ContactLog>();
    auto& logB = b.GetGameObject().AddComponent<ContactLog>();
    StepFrames(5, 0.02f);
    EXPECT_TRUE(logA.lines.empty());
    EXPECT_TRUE(logB.lines.empty());
}

// The root has the body but no collider, so its log can fill only by forwarding from the child's
// collider. The path is that of the crossing scene: a 0.25 sphere from x = -2 at 5 m/s.
TEST_F(PhysicsTest, ChildCollidersReportToTheirBodysObjectToo) {
    GameObject* root = GameObject::Create("Root");
    root->GetTransform().SetPosition(Vector3(-2, 0, 0));
    auto& body = root->AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    auto& rootLog = root->AddComponent<ContactLog>();
    GameObject* child = GameObject::CreateChild("Hand", root->GetTransform());
    child->AddComponent<SphereCollider>().SetRadius(0.25f);
    auto& childLog = child->AddComponent<ContactLog>();
    MakeBox("Gate", Vector3::Zero(), Vector3::One()).SetIsTrigger(true);
    body.SetVelocity(Vector3(5, 0, 0));
    StepSeconds(1.0f, 0.02f);
    EXPECT_EQ(body.GetComponentInChildren<Collider>()->AttachedRigidbody(), &body);
    EXPECT_THAT(childLog.Collapsed(),
                ElementsAre("TriggerEnter:Gate", "TriggerStay:Gate", "TriggerExit:Gate"));
    EXPECT_EQ(rootLog.Collapsed(), childLog.Collapsed());
}

// Along +z the front faces lie at 1.5 (Hidden), 2.5 (Sensor), 4.5 (Near) and 9.5 (Far). Each cast
// removes some of them by layer, trigger setting or length, and the nearest one left must be hit.
TEST_F(PhysicsTest, RaycastIsFilteredByLayer) {
    LayerMask::Define(8, "Obstacle");
    MakeBox("Near", Vector3(0, 0, 5), Vector3::One(), 8);
    MakeBox("Far", Vector3(0, 0, 10), Vector3::One(), 0);
    MakeBox("Hidden", Vector3(0, 0, 2), Vector3::One(), 2);  // Ignore Raycast
    auto& sensor = MakeBox("Sensor", Vector3(0, 0, 3), Vector3::One(), 0);
    sensor.SetIsTrigger(true);
    // Cast in the frame the colliders were made, before any step.
    RaycastHit hit;
    ASSERT_TRUE(
        Physics::Raycast(Vector3::Zero(), Vector3::Forward(), hit, 100.0f, LayerMask::GetMask({"Obstacle"})));
    EXPECT_EQ(hit.GetCollider()->Name(), "Near");
    // Near is 1 deep and centred at z = 5, so its front face is at 5 - 0.5 = 4.5. The normal
    // points back towards the origin of the ray.
    EXPECT_NEAR(hit.Distance(), 4.5f, 1e-3f);
    EXPECT_NEAR(hit.Point().z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.Normal().z, -1.0f, 1e-3f);
    // Dropping the Obstacle layer removes Near and ignoring triggers removes Sensor, which leaves
    // Far at 9.5.
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), hit, 100.0f,
                                 Physics::DEFAULT_RAYCAST_LAYERS & ~LayerMask::GetMask({"Obstacle"}),
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.GetCollider()->Name(), "Far");
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), hit));
    EXPECT_EQ(hit.GetCollider()->Name(), "Sensor");  // triggers are hit by default, Ignore Raycast is not
    // The same mask as in the first cast, but the ray ends at 4.0, half a unit short of Near's
    // face.
    EXPECT_FALSE(
        Physics::Raycast(Vector3::Zero(), Vector3::Forward(), 4.0f, LayerMask::GetMask({"Obstacle"})));
    EXPECT_FALSE(Physics::Raycast(Vector3::Zero(), Vector3::Back(), 100.0f));

    // The boxes were created as Near, Far, Hidden, Sensor, so the expected order can only come
    // from sorting by distance. All layers are allowed here, which brings Hidden back.
    auto all = Physics::RaycastAll(Vector3::Zero(), Vector3::Forward(), 100.0f, Physics::ALL_LAYERS);
    std::vector<std::string> names;
    for (auto& h : all) names.push_back(h.GetCollider()->Name());
    EXPECT_THAT(names, ElementsAre("Hidden", "Sensor", "Near", "Far"));
}

TEST_F(PhysicsTest, ShapeQueries) {
    LayerMask::Define(9, "Pickup");
    MakeBox("Crate", Vector3(0, 0, 5), Vector3(2, 2, 2), 0);
    MakeBox("Coin", Vector3(3, 0, 0), Vector3(0.2f, 0.2f, 0.2f), 9).SetIsTrigger(true);
    RaycastHit hit;
    // The crate's front face is at z = 4 and spans x from -1 to 1. The sphere's centre stops one
    // radius before it, at 4 - 0.5 = 3.5, and the distance is that travelled by the centre.
    ASSERT_TRUE(Physics::SphereCast(Vector3(0.9f, 0, 0), 0.5f, Vector3::Forward(), hit, 20.0f));
    EXPECT_EQ(hit.GetCollider()->Name(), "Crate");
    EXPECT_NEAR(hit.Distance(), 3.5f, 0.02f);  // a ray from x = 0.9 would hit at 4; the sphere touches sooner
    // At x = 1.2 a ray passes the crate by 0.2, while a sphere of radius 0.5 reaches in to x = 0.7
    // and catches the edge.
    EXPECT_FALSE(Physics::Raycast(Vector3(1.2f, 0, 0), Vector3::Forward(), 20.0f));
    EXPECT_TRUE(Physics::SphereCast(Vector3(1.2f, 0, 0), 0.5f, Vector3::Forward(), hit, 20.0f));

    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->Name());
        return out;
    };
    // The crate's nearest point is (1, 0, 4), about 2.24 away, and the coin's is about 2.10 away,
    // both under 3. The crate is listed first although it is farther, because results come in
    // order of registration.
    EXPECT_THAT(names(Physics::OverlapSphere(Vector3(2, 0, 2), 3.0f)), ElementsAre("Crate", "Coin"));
    EXPECT_THAT(names(Physics::OverlapSphere(Vector3(2, 0, 2), 3.0f, LayerMask::GetMask({"Pickup"}))),
                ElementsAre("Coin"));
    EXPECT_THAT(names(Physics::OverlapSphere(Vector3(2, 0, 2), 3.0f, Physics::ALL_LAYERS,
                                             QueryTriggerInteraction::Ignore)),
                ElementsAre("Crate"));
    // The third argument holds half extents: from z = 3.5 a half depth of 0.4 reaches 3.9 and
    // misses the face at 4, while 0.6 reaches 4.1. Read as full sizes, both boxes would miss.
    EXPECT_THAT(names(Physics::OverlapBox(Vector3(0, 0, 3.5f), Vector3(0.4f, 0.4f, 0.4f))), ElementsAre());
    EXPECT_THAT(names(Physics::OverlapBox(Vector3(0, 0, 3.5f), Vector3(0.6f, 0.4f, 0.6f))),
                ElementsAre("Crate"));
    // The coin's top is at y = 0.1, so the gap from y = 0.5 is 0.4, which lies between the two
    // radii.
    EXPECT_TRUE(Physics::CheckSphere(Vector3(3, 0.5f, 0), 0.45f));
    EXPECT_FALSE(Physics::CheckSphere(Vector3(3, 0.5f, 0), 0.35f));

    // The mesh stand-in: a hull of points (a pyramid 2 high), or a box when no points are given.
    GameObject* pyramid = GameObject::Create("Pyramid");
    pyramid->GetTransform().SetPosition(Vector3(-5, 0, 0));
    pyramid->AddComponent<MeshCollider>().SetPoints(
        {Vector3(-1, 0, -1), Vector3(1, 0, -1), Vector3(1, 0, 1), Vector3(-1, 0, 1), Vector3(0, 2, 0)});
    ASSERT_TRUE(Physics::Raycast(Vector3(-5, 5, 0), Vector3::Down(), hit));
    EXPECT_EQ(hit.GetCollider()->Name(), "Pyramid");
    // The looser tolerance leaves room for the collision margin that Bullet keeps round a hull.
    EXPECT_NEAR(hit.Point().y, 2.0f, 0.05f);
    GameObject* slab = GameObject::Create("Slab");
    slab->GetTransform().SetPosition(Vector3(-10, 0, 0));
    slab->AddComponent<MeshCollider>().SetSize(Vector3(2, 1, 2));
    ASSERT_TRUE(Physics::Raycast(Vector3(-10, 5, 0), Vector3::Down(), hit));
    // The slab is 1 high and centred on y = 0, which puts its top at 0.5.
    EXPECT_NEAR(hit.Point().y, 0.5f, 1e-3f);
}

TEST_F(PhysicsTest, IgnoredLayersPassThroughEachOther) {
    LayerMask::Define(10, "Ragdoll");
    MakeBox("Floor", Vector3(0, -0.5f, 0), Vector3(10, 1, 10), 10);
    Rigidbody& ball = MakeBall("Ball", Vector3(0, 1, 0), 0.5f);
    // The layer is set after the ball was built, which works because layers are read again before
    // each step.
    ball.GetGameObject().SetLayer(10);
    auto& log = ball.GetGameObject().AddComponent<ContactLog>();
    // A layer can be set to ignore itself; floor and ball are both on layer 10.
    Physics::IgnoreLayerCollision(10, 10);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 10));
    StepSeconds(1.0f, 0.02f);
    // The floor fills y from -1 to 0, so a centre below -1 means the ball went right through and
    // did not merely sink in.
    EXPECT_LT(ball.GetTransform().Position().y, -1.0f);
    EXPECT_TRUE(log.lines.empty());
}

// When the two sides ask for different modes, one mode wins: Minimum beats Average, Maximum beats
// Minimum, and Multiply beats Minimum (0.5 * 0.6 = 0.3). Equal modes just apply: (0.2 + 0.6) / 2 =
// 0.4.
TEST_F(PhysicsTest, MaterialsCombineByTheStrongerMode) {
    EXPECT_FLOAT_EQ(
        PhysicMaterial::Combine(0.2f, PhysicMaterialCombine::Average, 0.6f, PhysicMaterialCombine::Average),
        0.4f);
    EXPECT_FLOAT_EQ(
        PhysicMaterial::Combine(0.2f, PhysicMaterialCombine::Minimum, 0.6f, PhysicMaterialCombine::Average),
        0.2f);
    EXPECT_FLOAT_EQ(
        PhysicMaterial::Combine(0.2f, PhysicMaterialCombine::Minimum, 0.6f, PhysicMaterialCombine::Maximum),
        0.6f);
    EXPECT_FLOAT_EQ(
        PhysicMaterial::Combine(0.5f, PhysicMaterialCombine::Multiply, 0.6f, PhysicMaterialCombine::Minimum),
        0.3f);

    // A bouncy ball on a bouncy floor (maximum) bounces back up; on the default floor it stays down.
    auto bouncy = std::make_shared<PhysicMaterial>(0.6f, 0.6f, 0.9f);
    bouncy->SetBounceCombine(PhysicMaterialCombine::Maximum);
    MakeBox("Floor", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
    Rigidbody& ball = MakeBall("Ball", Vector3(0, 3, 0), 0.5f);
    // Only the ball gets the material, while the floor keeps the default. The ball's Maximum mode
    // decides for the pair, so the larger bounciness of the two is used.
    ball.GetComponent<Collider>()->SetSharedMaterial(bouncy);
    // Three units to the side keeps the two balls of radius 0.5 apart while both still land on the
    // floor, which reaches x = 5.
    Rigidbody& dull = MakeBall("Dull", Vector3(3, 3, 0), 0.5f);
    float peak = 0;
    bool landed = false;
    for (int i = 0; i < 100; ++i) {
        StepFrame(0.02f);
        float y = ball.GetTransform().Position().y;
        // A ball resting on the floor has its centre at 0.5, so 0.6 counts as landed. The peak is
        // tracked only after that, or the starting height of 3 would pass as a bounce.
        if (y < 0.6f) landed = true;
        if (landed) peak = std::max(peak, y);
    }
    EXPECT_GT(peak, 1.5f);
    EXPECT_LT(dull.GetTransform().Position().y, 0.6f);
}

}  // namespace
}  // namespace Engine
