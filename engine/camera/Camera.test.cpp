/*
 * Checks the camera's projection, culling and main-camera choice against points worked out by
 * hand. The fixture builds cameras through the scene, so a new one is enabled and registered as
 * soon as it is made. Conversions are tested twice over: first against known pixels, then by
 * feeding one result into its opposite.
 */
#include "engine/camera/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

class CameraTest : public Testing::EngineTest {
protected:
    // The tag is set before the component is added, and the camera starts at the origin looking
    // along +Z.
    Camera& MakeCamera(const char* tag = Camera::MAIN_CAMERA_TAG) {
        auto* go = GameObject::Create("Main Camera");
        go->SetTag(tag);
        return go->AddComponent<Camera>();
    }
};

// Compares axis by axis and prints the whole vector, so a failure on one axis shows the others
// too.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual;
}

TEST_F(CameraTest, WorldToScreenOfKnownPoints) {
    Screen::SetResolution(1000, 1000);
    Camera& camera = MakeCamera();
    camera.SetFieldOfView(90.0f);  // the view's edge at 45 degrees: x = z
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    // In the last case half the view is 4 wide at depth 4, so -2 and 1 become -0.5 and 0.25,
    // viewport (0.25, 0.625), pixels (250, 625).
    const Case cases[] = {
        {{0, 0, 10}, {500, 500, 10}},
        {{5, 0, 10}, {750, 500, 10}},
        {{0, -10, 10}, {500, 0, 10}},
        {{-2, 1, 4}, {250, 625, 4}},
    };
    for (const auto& c : cases) ExpectNear(camera.WorldToScreenPoint(c.world), c.screen);

    // Moved and turned: the camera at (10, 0, 0) looking along -X sees (0, 0, 0) straight ahead.
    camera.GetTransform().SetPosition(Vector3(10, 0, 0));
    camera.GetTransform().SetRotation(Quaternion::Euler(0, -90, 0));
    ExpectNear(camera.WorldToScreenPoint(Vector3(0, 0, 0)), Vector3(500, 500, 10));
    ExpectNear(camera.WorldToScreenPoint(Vector3(0, 0, 5)),
               Vector3(750, 500, 10));  // +Z is the camera's right
}

TEST_F(CameraTest, ScreenAndViewportConversionsRoundTrip) {
    Camera& camera = MakeCamera();  // 1080 x 1920, 60 degrees
    camera.GetTransform().SetPosition(Vector3(1, 2, 3));
    camera.GetTransform().SetRotation(Quaternion::Euler(20, 30, 0));
    // A point on the forward axis must land at the screen's centre, half of 1080 x 1920, with its
    // distance as z.
    ExpectNear(
        camera.WorldToScreenPoint(camera.GetTransform().Position() + camera.GetTransform().Forward() * 7),
        Vector3(540, 960, 7));
    // Two opposite corners and an inner point, each at its own depth.
    const Vector3 points[] = {{0, 0, 5}, {1080, 1920, 2}, {100, 1500, 30}};
    for (Vector3 screen : points) {
        Vector3 world = camera.ScreenToWorldPoint(screen);
        // The tolerance is in pixels: at depth 2 one world unit spans about 831 of them (960 / (2
        // * tan 30)), which magnifies rounding errors.
        ExpectNear(camera.WorldToScreenPoint(world), screen, 0.05f);
        Vector3 viewport = camera.ScreenToViewportPoint(screen);
        ExpectNear(camera.ViewportToScreenPoint(viewport), screen);
        ExpectNear(camera.ViewportToWorldPoint(viewport), world, 1e-3f);
    }
}

TEST_F(CameraTest, RayThroughAScreenPointPassesThroughTheWorldPointsThere) {
    Camera& camera = MakeCamera();
    camera.GetTransform().SetRotation(Quaternion::Euler(0, 45, 0));
    Vector3 target(3, -1, 8);
    Vector3 screen = camera.WorldToScreenPoint(target);
    Ray ray = camera.ScreenPointToRay(screen);
    // The ray must start on the near plane, so its origin's depth is compared with that distance.
    EXPECT_NEAR(camera.WorldToViewportPoint(ray.Origin()).z, camera.NearClipPlane(), 1e-4f);
    Vector3 toTarget = target - ray.Origin();
    // Taking away the part along the ray leaves the sideways miss; this needs a direction of unit
    // length.
    Vector3 across = toTarget - ray.Direction() * Vector3::Dot(toTarget, ray.Direction());
    EXPECT_LT(across.Magnitude(), 1e-3f);
    // The miss alone would also be zero for a ray pointing backwards, so the sign is checked too.
    EXPECT_GT(Vector3::Dot(toTarget, ray.Direction()), 0.0f);
}

TEST_F(CameraTest, PerLayerCullDistances) {
    Camera& camera = MakeCamera();
    std::array<float, 32> distances{};
    // Layer 8 alone gets a limit; the others stay at 0 and use the default far plane of 1000.
    distances[8] = 20.0f;
    camera.SetLayerCullDistances(distances);
    EXPECT_FALSE(camera.IsCulled(Vector3(0, 0, 19), 8));
    EXPECT_TRUE(camera.IsCulled(Vector3(0, 0, 21), 8));
    EXPECT_FALSE(camera.IsCulled(Vector3(0, 0, 500), 0));  // no distance: the far plane
    EXPECT_TRUE(camera.IsCulled(Vector3(0, 0, 1001), 0));
    EXPECT_TRUE(camera.IsCulled(Vector3(0, 0, -5), 0));  // behind
    // Clears bit 3 only. The point is well inside the view, so the mask alone can cull it.
    camera.SetCullingMask(~(1 << 3));
    EXPECT_TRUE(camera.IsCulled(Vector3(0, 0, 5), 3));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Camera& other = MakeCamera("Untagged");
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& main = MakeCamera();
    EXPECT_EQ(Camera::Main(), &main);
    // Disabling removes the camera from the registry, which leaves the untagged one as its sole
    // entry.
    main.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::AllCameras().size(), 1u);
    EXPECT_EQ(Camera::AllCameras()[0], &other);
}

}  // namespace
}  // namespace Engine
