// Renderers see through the main camera.
#include <gtest/gtest.h>

#include "engine/anim/MeshRenderer.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {
class CameraRendererTest : public Testing::EngineTest {};
}  // namespace

TEST_F(CameraRendererTest, RendererBecomesVisibleInFrontOfTheMainCamera) {
    auto* cam = GameObject::Create("Main Camera");
    cam->SetTag(Camera::MAIN_CAMERA_TAG);
    // Enabling the camera also installs the view that renderers test against.
    cam->AddComponent<Camera>();
    auto* box = GameObject::Create("Box");
    auto& r = box->AddComponent<MeshRenderer>();
    // Counts the events, so a repeated report would fail as well as a missing one.
    int visible = 0;
    auto s = r.BecameVisible().Subscribe([&] { ++visible; });
    box->GetTransform().SetPosition(Vector3(0, 0, -20));  // behind the camera
    StepFrame();
    EXPECT_EQ(visible, 0);
    // The camera stands at the origin facing +Z, so depth 20 lies between its default planes, 0.3
    // and 1000.
    box->GetTransform().SetPosition(Vector3(0, 0, 20));
    StepFrame();
    EXPECT_EQ(visible, 1);
}
