/*
 * Runs bare paths, carts and a dolly camera over short waypoint lists whose geometry can be worked
 * out by hand. Each test builds its paths with MakePath, then either samples them directly or
 * steps frames and reads where the cart or camera ended up. Where time matters, the frame length
 * is given, so expected positions follow from speed times game time.
 */
#include "engine/camera/SmoothPath.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/DollyCart.h"
#include "engine/camera/TrackedDollyBody.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

// Compares axis by axis, so the tolerance bounds each coordinate and not the distance; a failure
// on one axis prints the whole vector.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual;
}

class SmoothPathTest : public Testing::EngineTest {
protected:
    SmoothPath& MakePath(std::vector<PathWaypoint> waypoints, bool looped = false) {
        auto& path = GameObject::Create("Path")->AddComponent<SmoothPath>();
        path.SetWaypoints(std::move(waypoints));
        path.SetLooped(looped);
        return path;
    }
};

TEST_F(SmoothPathTest, DollyCartAtSpeedTenOnAPathOfThirtyReachesTheEndAtThreeSeconds) {
    // Legs of 12 and 18 units make waypoint index and distance disagree: index 1 lies at 12 of 30,
    // not halfway.
    SmoothPath& path = MakePath({{{0, 0, 0}}, {{0, 0, 12}}, {{0, 0, 30}}});
    // The object's offset moves world positions but not lengths, so the end is expected at (5, 1,
    // 30) while the length stays 30.
    path.GetTransform().SetPosition(Vector3(5, 1, 0));
    ASSERT_NEAR(path.PathLength(), 30.0f, 1e-3f);
    auto& cart = GameObject::Create("Cart")->AddComponent<DollyCart>();
    cart.SetPath(&path);
    cart.SetSpeed(10.0f);

    StepSeconds(2.9f, 0.05f);
    EXPECT_NEAR(cart.Position(), 10.0f * Engine::Time::GameTime(), 1e-3f);
    EXPECT_LT(cart.Position(), 30.0f);
    while (Engine::Time::GameTime() < 3.0f - 1e-4f) StepFrame(0.05f);  // 3 s in all
    EXPECT_NEAR(cart.Position(), 30.0f, 1e-3f);
    ExpectNear(cart.GetTransform().Position(), {5, 1, 30});
    ExpectNear(cart.GetTransform().Forward(), {0, 0, 1});
    // A further second at speed 10 would add 10 units; an open path has to stop the cart at 30.
    StepSeconds(1.0f, 0.05f);
    EXPECT_FLOAT_EQ(cart.Position(), path.PathLength());  // held at the end
}

TEST_F(SmoothPathTest, CartUpdatesOnlyInItsUpdateMethod) {
    SmoothPath& path = MakePath({{{0, 0, 0}}, {{0, 0, 100}}});
    auto& cart = GameObject::Create("Cart")->AddComponent<DollyCart>();
    cart.SetPath(&path);
    cart.SetSpeed(1.0f);
    cart.SetUpdateMethod(DollyCartUpdateMethod::FixedUpdate);
    // A cart that also moved in the ordinary update would cover 0.2 here instead of 0.1.
    StepFrames(10, 0.01f);  // 0.1 s: five fixed steps of 0.02
    EXPECT_NEAR(cart.Position(), 0.1f, 1e-4f);
}

TEST_F(SmoothPathTest, PositionsInEveryUnitAgree) {
    SmoothPath& path = MakePath({{{0, 0, 0}}, {{10, 0, 0}}, {{10, 0, 10}}});
    float length = path.PathLength();
    EXPECT_GE(length, 20.0f);  // it passes through every waypoint: at least the two legs
    // Each waypoint is passed through.
    ExpectNear(path.EvaluatePositionAtUnit(1.0f, PathPositionUnits::PathUnits), {10, 0, 0});
    ExpectNear(path.EvaluatePositionAtUnit(1.0f, PathPositionUnits::Normalized), {10, 0, 10});
    ExpectNear(path.EvaluatePositionAtUnit(length, PathPositionUnits::Distance), {10, 0, 10});
    // Waypoint 1 is turned into a distance and back, which checks that the two conversions undo
    // each other.
    float half = path.FromPathNativeUnits(1.0f, PathPositionUnits::Distance);
    EXPECT_NEAR(path.ToNativePathUnits(half, PathPositionUnits::Distance), 1.0f, 1e-3f);
    // Open paths clamp; looped ones wrap.
    EXPECT_FLOAT_EQ(path.StandardizeUnit(-3.0f, PathPositionUnits::PathUnits), 0.0f);
    EXPECT_FLOAT_EQ(path.StandardizeUnit(7.0f, PathPositionUnits::PathUnits), 2.0f);
    // Looping adds a segment from waypoint 2 back to waypoint 0, so the top position grows from 2
    // to 3, 3.5 wraps to 0.5 and 3 lands on the first waypoint.
    path.SetLooped(true);
    EXPECT_FLOAT_EQ(path.MaxPos(), 3.0f);
    EXPECT_NEAR(path.StandardizeUnit(3.5f, PathPositionUnits::PathUnits), 0.5f, 1e-6f);
    ExpectNear(path.EvaluatePositionAtUnit(3.0f, PathPositionUnits::PathUnits), {0, 0, 0});
}

TEST_F(SmoothPathTest, OrientationFollowsTheTangentAndTheRoll) {
    SmoothPath& path = MakePath({{{0, 0, 0}, 0.0f}, {{10, 0, 0}, 90.0f}});
    Quaternion at = path.EvaluateOrientationAtUnit(1.0f, PathPositionUnits::PathUnits);
    ExpectNear(at * Vector3::Forward(), {1, 0, 0});
    // A roll of 90 degrees lays the up vector flat, so its dot product with world up is 0
    // whichever way the roll turns.
    EXPECT_NEAR(Mathf::Abs(Vector3::Dot(at * Vector3::Up(), Vector3::Up())), 0.0f, 1e-3f);  // rolled over
}

TEST_F(SmoothPathTest, EmptyAndSingleWaypointPathsAreHarmless) {
    SmoothPath& empty = MakePath({});
    EXPECT_FLOAT_EQ(empty.PathLength(), 0.0f);
    ExpectNear(empty.EvaluatePositionAtUnit(5.0f, PathPositionUnits::Distance), {0, 0, 0});
    SmoothPath& one = MakePath({{{1, 2, 3}}});
    ExpectNear(one.EvaluatePositionAtUnit(0.7f, PathPositionUnits::Normalized), {1, 2, 3});
}

TEST_F(SmoothPathTest, TrackedDollyPutsTheCameraAtItsPathPosition) {
    auto* camGo = GameObject::Create("Main Camera");
    camGo->SetTag(Camera::MAIN_CAMERA_TAG);
    camGo->AddComponent<Camera>();
    camGo->AddComponent<CameraBrain>();
    SmoothPath& path = MakePath({{{0, 0, 0}}, {{0, 0, 10}}, {{0, 0, 20}}});
    auto& v = GameObject::Create("Duel")->AddComponent<VirtualCamera>();
    auto& dolly = v.AddBody<TrackedDollyBody>();
    dolly.SetPath(&path);
    dolly.SetPathOffset({0, 2, 0});
    dolly.SetPathPosition(1.0f);
    dolly.SetZDamping(0.5f);
    // The first update after enabling runs undamped, so one frame is enough to reach waypoint 1 (z
    // 10) raised by the offset of 2.
    StepFrame();
    ExpectNear(camGo->GetTransform().Position(), {0, 2, 10});
    dolly.SetPathPosition(2.0f);
    StepFrame(0.05f);
    // Without damping z would already be 20.
    EXPECT_LT(camGo->GetTransform().Position().z, 19.0f);  // damped along the path
    StepSeconds(1.0f, 0.05f);
    ExpectNear(camGo->GetTransform().Position(), {0, 2, 20});
}

}  // namespace
}  // namespace Engine
