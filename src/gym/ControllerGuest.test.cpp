// A guest's walks (to a point with the glide into a final pose, along a
// machine's path, on the navigation mesh around an obstacle, through
// waypoints) and its training on a machine.
#include "gym/ControllerGuest.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/camera/SmoothPath.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "gym/Builnding.h"

using Engine::GameObject;
using Engine::Vector3;

namespace {

// The tests read the animation through LaterAnimation, which SetTrigger records even for a guest
// without an animator, so none is set up here.
class ControllerGuestTest : public Engine::Testing::EngineTest {
protected:
    std::shared_ptr<ControllerGuest> MakeGuest() {
        // The controller must live in a shared pointer: weak_from_this would otherwise be empty
        // and its movers would end on their first frame. The fixed object name also makes each
        // guest's updater names the same, so loops destroy one guest before making the next.
        return std::make_shared<ControllerGuest>(GameObject::Create("Guest_1")->AddComponent<Guest>());
    }
    // Only for a guest whose object still exists, since GetGuest gives null afterwards.
    static Vector3 At(const ControllerGuest& guest) { return guest.GetGuest()->GetTransform().Position(); }
};

TEST_F(ControllerGuestTest, WalksAroundAnObstacleOnTheNavigationMesh) {
    // A 20 x 20 floor with a wall across the straight way from (-5, 0) to (5, 0).
    const Engine::NavArea::Polygon wall{{-1, -5}, {1, -5}, {1, 5}, {-1, 5}};
    // The wall covers z from -5 to 5 on a floor reaching from -10 to 10, which leaves 5 units free
    // past either end for the detour.
    Engine::NavMesh::SetArea(std::make_shared<const Engine::NavArea>(
        0.0f, std::vector<Engine::NavArea::Polygon>{{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}},
        std::vector<Engine::NavArea::Polygon>{wall}));
    auto* go = GameObject::Create("Guest_1");
    go->GetTransform().SetPosition({-5.0f, 0.0f, 0.0f});
    // The agent is added before the Guest component, and the assertion below expects it to be off
    // once the guest is there.
    go->AddComponent<Engine::NavMeshAgent>();
    auto guest = std::make_shared<ControllerGuest>(go->AddComponent<Guest>());
    ASSERT_FALSE(go->GetComponent<Engine::NavMeshAgent>()->Enabled()) << "off until the walk to the exit";
    auto* exit = GameObject::Create("Exit");
    exit->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});

    int calls = 0;
    const Engine::Transform* reached = nullptr;
    guest->MoveToMeshAgent(exit->GetTransform(), [&](Guest& g, Engine::Transform* target) {
        ++calls;
        reached = target;
        EXPECT_EQ(&g, guest->GetGuest());
    });
    EXPECT_EQ(guest->LaterAnimation(), Guest::WALK);
    // Asked before any frame has run, so a guest that has not set off yet must not count as
    // arrived: the remaining distance decides here.
    EXPECT_FALSE(guest->HasDestinationBeenReached());
    bool crossed = false;
    Driver().StepUntil(
        [&] {
            const Vector3 at = At(*guest);
            // Latched across the checks, so one sample inside the wall is enough to fail. The
            // strict bounds still allow walking along the wall's edge.
            crossed = crossed || (at.x > -1.0f && at.x < 1.0f && at.z > -5.0f && at.z < 5.0f);
            return calls > 0;
        },
        1200);
    // Keeps running after the arrival to show that the listener is called once and not again on
    // later frames.
    StepSeconds(1.0f);
    Engine::NavMesh::Reset();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(reached, &exit->GetTransform());
    EXPECT_FALSE(crossed) << "the guest went through the wall";
    EXPECT_LT(Vector3::Distance(At(*guest), {5.0f, 0.0f, 0.0f}), 0.1f);
    EXPECT_EQ(guest->LaterAnimation(), Guest::IDLE);
}

// The path object sits at x = 1, so the guest's world position (0, 0, -3) must become the local
// (-1, 0, -3). Storing the world position unconverted would bend the path and change its length.
TEST_F(ControllerGuestTest, WalksAMachinePathFromWhereItStands) {
    auto guest = MakeGuest();
    guest->GetGuest()->GetTransform().SetPosition({0.0f, 0.0f, -3.0f});
    auto& path = GameObject::Create("GuestPath")->AddComponent<Engine::SmoothPath>();
    path.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    // The first waypoint is replaced by where the guest stands: (0, 0, -3) to (0, 0, 1), 4 units.
    path.SetWaypoints({{{9.0f, 0.0f, 9.0f}}, {{-1.0f, 0.0f, 1.0f}}});
    int arrived = 0;
    guest->MoveToDollyTrack(path, [&] { ++arrived; });
    EXPECT_EQ(guest->LaterAnimation(), Guest::WALK_BOTTLE);
    // Checked before any frame runs: the waypoint is replaced within the call itself. With the
    // original first point the path would be about 12.8 units long.
    EXPECT_NEAR(path.PathLength(), 4.0f, 0.01f);
    StepSeconds(1.0f);
    // One second at 2 units a second is 2 units along the path, which puts the guest at z = -3 + 2
    // = -1.
    EXPECT_NEAR(guest->PathPosition(), 2.0f, 0.05f);
    EXPECT_NEAR(At(*guest).z, -1.0f, 0.05f);
    EXPECT_GT(guest->GetGuest()->GetTransform().Forward().z, 0.99f) << "facing along the path";
    EXPECT_EQ(arrived, 0);
    // 2.2 s in total for a 2 s walk, which leaves room for the extra frame that reports the
    // arrival after the end is reached.
    StepSeconds(1.2f);
    EXPECT_EQ(arrived, 1);
    EXPECT_LT(Vector3::Distance(At(*guest), {0.0f, 0.0f, 1.0f}), 0.01f);
    EXPECT_EQ(guest->LaterAnimation(), Guest::IDLE);
}

TEST_F(ControllerGuestTest, PatrolsThroughItsWaypoints) {
    auto guest = MakeGuest();
    bool arrived = false;
    guest->WaypointPatrolMoveTo({{2.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 2.0f}}, [&] { arrived = true; });
    // 1.5 s make 3 units: 2 along x to the first point and 1 along z toward the second. The last
    // unit takes 0.5 s of the following second.
    StepSeconds(1.5f);
    EXPECT_FALSE(arrived);
    EXPECT_NEAR(At(*guest).z, 1.0f, 0.1f) << "past the first point, on to the second";
    StepSeconds(1.0f);
    EXPECT_TRUE(arrived);
    // Exact equality holds because a patrol lands on its points, unlike MoveTo, which stops within
    // 0.15 of its target.
    EXPECT_EQ(At(*guest), Vector3(2.0f, 0.0f, 2.0f));
}

// A machine of a kind with its guest spot 1 unit along +x facing -x, its
// equipment on the guest, and a guest with a body, a bottle and physics.
struct Training {
    Jolvek::BuildingComponent* machine;
    Jolvek::Builnding* view;
    Engine::GameObject* equipment;
};

// Fills the fields of the guest and the machine directly. Call it once per guest, since it adds a
// skin, a body and a collider each time.
Training MakeMachine(Guest& guest, AnimationPlayTraining kind, float timeBusy) {
    auto* go = GameObject::Create("Machine");
    auto& view = go->AddComponent<Jolvek::Builnding>();
    view._timeBusy = timeBusy;
    auto& machine = go->AddComponent<Jolvek::BuildingComponent>();
    machine._animationName = kind;
    auto* spot = GameObject::CreateChild("GuestSpot", go->GetTransform());
    spot->GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    // A yaw of -90 degrees turns the forward direction from +z to -x, the opposite of where the
    // spot lies, so the test can tell the glide's rotation from a mere walk toward it.
    spot->GetTransform().SetEulerAngles({0.0f, -90.0f, 0.0f});
    machine._guestBuilding = &spot->GetTransform();
    auto* equipment = GameObject::CreateChild("Equipment", guest.GetTransform());
    // Hidden at first, so its later activation can only come from the training pose.
    equipment->SetActive(false);
    guest._guestEquipment[kind] = equipment;
    guest._guestSkin = &guest.GetGameObject().AddComponent<Engine::SkinnedMeshRenderer>();
    guest._bottle = GameObject::CreateChild("Bottle", guest.GetTransform());
    guest._rb = &guest.GetGameObject().AddComponent<Engine::Rigidbody>();
    guest._guestCollider = &guest.GetGameObject().AddComponent<Engine::SphereCollider>();
    return {&machine, &view, equipment};
}

TEST_F(ControllerGuestTest, GlidesOntoAMachineAndTrainsForItsBusyTime) {
    struct Case {
        const char* what;
        AnimationPlayTraining kind;
        float done;  // seconds of the training already done
        bool offScreen;
    };
    // The last value is whether the skin must update off screen during the training: expected for
    // the monkey bars and not for the bike.
    const Case cases[] = {{"a fresh training on a bike", AnimationPlayTraining::Bike, 0.0f, false},
                          {"40 s done on monkey bars", AnimationPlayTraining::MonkeyBars, 40.0f, true}};
    for (const Case& c : cases) {
        auto guest = MakeGuest();
        Guest& g = *guest->GetGuest();
        Training t = MakeMachine(g, c.kind, 50.0f);
        g.GetBootle();
        bool onMachine = false;
        int started = 0, ended = 0;
        guest->PlayAnimationTraining(*t.machine, [&] { onMachine = true; });
        // No frame has run yet, so these three checks show that physics and the bottle go off
        // within the call and not at the end of the glide.
        EXPECT_TRUE(g._rb->IsKinematic()) << c.what;
        EXPECT_FALSE(g._guestCollider->Enabled()) << c.what;
        EXPECT_FALSE(g._bottle->ActiveSelf()) << c.what;
        // 0.5 s is inside the 0.6 s glide and the next 0.2 s pass its end, so the callback and the
        // equipment must appear between the two checks.
        StepSeconds(0.5f);
        EXPECT_FALSE(onMachine) << c.what;
        EXPECT_FALSE(t.equipment->ActiveSelf()) << c.what;
        StepSeconds(0.2f);
        ASSERT_TRUE(onMachine) << c.what;
        EXPECT_LT(Vector3::Distance(At(*guest), {1.0f, 0.0f, 0.0f}), 0.01f) << c.what;
        EXPECT_LT(g.GetTransform().Forward().x, -0.99f) << c.what;
        EXPECT_TRUE(t.equipment->ActiveSelf()) << c.what;
        EXPECT_EQ(g._guestSkin->UpdateWhenOffscreen(), c.offScreen) << c.what;

        guest->BusyGuestTraining([&] { ++started; }, [&] { ++ended; }, *t.machine, c.done);
        EXPECT_EQ(started, 1) << c.what;
        // 50 s remain for the fresh training and 10 s for the one resumed at 40 s.
        const float left = 50.0f - c.done;
        StepSeconds(left - 0.5f);
        EXPECT_EQ(ended, 0) << c.what;
        // Both cases stand at 49.5 s here, 0 + 49.5 and 40 + 9.5, and the machine reports whole
        // seconds, so 49 is expected.
        EXPECT_EQ(t.machine->CurrentTime(), int(50.0f - 0.5f)) << c.what;
        StepSeconds(1.0f);
        EXPECT_EQ(ended, 1) << c.what;
        EXPECT_FALSE(g._rb->IsKinematic()) << c.what;
        EXPECT_TRUE(g._guestCollider->Enabled()) << c.what;
        EXPECT_FALSE(t.equipment->ActiveSelf()) << c.what;
        EXPECT_FALSE(g._guestSkin->UpdateWhenOffscreen()) << c.what;
        // The next case creates a guest and a machine with the same names, so both go now; the
        // equipment and the bottle are children of the guest.
        GameObject::DestroyImmediate(&g.GetGameObject());
        GameObject::DestroyImmediate(&t.machine->GetGameObject());
    }
}

TEST_F(ControllerGuestTest, WalksToAPointAtTwoUnitsASecond) {
    auto guest = MakeGuest();
    bool arrived = false;
    guest->MoveTo({4.0f, 0.0f, 0.0f}, nullptr, [&] { arrived = true; });
    StepSeconds(1.0f);
    EXPECT_NEAR(At(*guest).x, 2.0f, 0.1f);
    EXPECT_FALSE(arrived);
    EXPECT_EQ(guest->LaterAnimation(), Guest::WALK);
    // The guest arrives 0.15 before the target, after about 3.85 / 2 = 1.93 s, so two seconds in
    // all are just enough.
    StepSeconds(1.0f);
    EXPECT_TRUE(arrived);
    EXPECT_LT(Vector3::Distance(At(*guest), {4.0f, 0.0f, 0.0f}), ControllerGuest::ARRIVE_DISTANCE);
    EXPECT_EQ(guest->LaterAnimation(), Guest::IDLE);
    EXPECT_GT(guest->GetGuest()->GetTransform().Forward().x, 0.9f) << "it turned toward the walk";
}

TEST_F(ControllerGuestTest, GlidesIntoTheFinalPose) {
    struct Case {
        const char* what;
        float distance;  // of the seat from the guest along +x
        bool walks;
    };
    // The limit is 1 unit: from 3 units the guest plays the walk, from 0.5 it moves without a
    // trigger, so LaterAnimation is still empty.
    const Case cases[] = {{"a far seat", 3.0f, true}, {"a seat half a unit away", 0.5f, false}};
    for (const Case& c : cases) {
        auto guest = MakeGuest();
        auto* pose = GameObject::Create("Pose");
        // The pose lies 0.2 to the side of the walk's target and faces -z, so only the glide can
        // bring the guest to the expected place and facing.
        pose->GetTransform().SetPosition({c.distance, 0.0f, 0.2f});
        pose->GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
        bool arrived = false;
        guest->MoveTo({c.distance, 0.0f, 0.0f}, &pose->GetTransform(), [&] { arrived = true; });
        EXPECT_EQ(guest->LaterAnimation(), c.walks ? Guest::WALK : "") << c.what;
        // The far seat needs about 2.85 / 2 + 0.3 = 1.73 s of the 2 s given, the near one about
        // 0.5 of 0.75 s.
        StepSeconds(c.distance / ControllerGuest::speed + 0.5f);
        EXPECT_TRUE(arrived) << c.what;
        EXPECT_LT(Vector3::Distance(At(*guest), pose->GetTransform().Position()), 0.01f) << c.what;
        EXPECT_LT(guest->GetGuest()->GetTransform().Forward().z, -0.99f) << c.what;
        GameObject::DestroyImmediate(&guest->GetGuest()->GetGameObject());
    }
}

TEST_F(ControllerGuestTest, ANewWalkReplacesTheRunningOne) {
    auto guest = MakeGuest();
    int first = 0, second = 0;
    guest->MoveTo({2.0f, 0.0f, 0.0f}, nullptr, [&] { ++first; });
    StepSeconds(0.5f);
    guest->MoveTo({0.0f, 0.0f, 2.0f}, nullptr, [&] { ++second; });
    // Long enough for either walk to finish, so `first` staying 0 shows that the replaced walk's
    // callback was dropped, not merely late.
    StepSeconds(3.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_LT(Vector3::Distance(At(*guest), {0.0f, 0.0f, 2.0f}), ControllerGuest::ARRIVE_DISTANCE);
}

}  // namespace
