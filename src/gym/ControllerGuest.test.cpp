// A guest's point walk: its speed, the glide into a final pose, the short
// step to a near pose, and a walk replaced by a newer one.
#include "gym/ControllerGuest.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

using Engine::GameObject;
using Engine::Vector3;

namespace {

class ControllerGuestTest : public Engine::Testing::EngineTest {
protected:
    std::shared_ptr<ControllerGuest> MakeGuest() {
        return std::make_shared<ControllerGuest>(GameObject::Create("Guest_1")->AddComponent<Guest>());
    }
    static Vector3 At(const ControllerGuest& guest) { return guest.GetGuest()->GetTransform().Position(); }
};

TEST_F(ControllerGuestTest, WalksToAPointAtTwoUnitsASecond) {
    auto guest = MakeGuest();
    bool arrived = false;
    guest->MoveTo({4.0f, 0.0f, 0.0f}, nullptr, [&] { arrived = true; });
    StepSeconds(1.0f);
    EXPECT_NEAR(At(*guest).x, 2.0f, 0.1f);
    EXPECT_FALSE(arrived);
    EXPECT_EQ(guest->LaterAnimation(), Guest::WALK);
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
    const Case cases[] = {{"a far seat", 3.0f, true}, {"a seat half a unit away", 0.5f, false}};
    for (const Case& c : cases) {
        auto guest = MakeGuest();
        auto* pose = GameObject::Create("Pose");
        pose->GetTransform().SetPosition({c.distance, 0.0f, 0.2f});
        pose->GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
        bool arrived = false;
        guest->MoveTo({c.distance, 0.0f, 0.0f}, &pose->GetTransform(), [&] { arrived = true; });
        EXPECT_EQ(guest->LaterAnimation(), c.walks ? Guest::WALK : "") << c.what;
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
    StepSeconds(3.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_LT(Vector3::Distance(At(*guest), {0.0f, 0.0f, 2.0f}), ControllerGuest::ARRIVE_DISTANCE);
}

}  // namespace
