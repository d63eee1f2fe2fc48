// Drawing in software: shapes where the camera sees them, nearer faces in
// front, the near plane, characters' girth, particles and the interface.
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/Material.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/Primitive.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace Engine;
using Engine::Render::Framebuffer;

namespace {
// Taller than wide; columns run from 0 to 89 and rows from 0 to 159.
constexpr int W = 90, H = 160;

uint32_t Red(uint32_t p) {
    return (p >> 16) & 0xffu;
}
uint32_t Blue(uint32_t p) {
    return p & 0xffu;
}

// Each test starts with a W by H screen and one tagged camera left where it was created, so the
// tests put their shapes at positive z to bring them into view.
class RenderTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(W, H);
        auto* camera = GameObject::Create("Main Camera");
        camera->SetTag(Camera::MAIN_CAMERA_TAG);
        camera->AddComponent<Camera>();
    }
    void TearDown() override {
        // The resolution is set through a static call and would otherwise carry over into later
        // tests.
        Screen::Reset();
        EngineTest::TearDown();
    }
    // The size goes into the mesh, not into the transform's scale. Each shape gets a material of
    // its own, so colouring one does not change another.
    GameObject* Shape(PrimitiveType type, Vector3 at, Vector3 size, Color colour) {
        auto* go = GameObject::Create(std::string(Primitive::Name(type)));
        go->GetTransform().SetPosition(at);
        auto& r = go->AddComponent<MeshRenderer>();
        r.SetSharedMesh(Primitive::MakeMesh(type, size));
        auto material = std::make_shared<Material>();
        material->SetColor(colour);
        r.SetSharedMaterial(material);
        return go;
    }
    // Draws the scene alone, without the interface, into a fresh picture.
    Framebuffer Draw() {
        Framebuffer picture(W, H);
        Render::SceneRenderer::Draw(picture);
        return picture;
    }
    // Pixels of row y whose red is well above their blue.
    static int WarmWidth(const Framebuffer& p, int y) {
        // The margin of 40 separates skin from the rest: skin at the weakest light (0.55) still
        // has red about 47 above blue, bone boxes reach at most 38, and the sky has more blue than
        // red.
        int n = 0;
        for (int x = 0; x < p.Width(); ++x) n += Red(p.Pixel(x, y)) > Blue(p.Pixel(x, y)) + 40 ? 1 : 0;
        return n;
    }
};

// Looks up the shape's centre on the screen and checks the colour there, while the top-left corner
// must still be sky.
TEST_F(RenderTest, EveryShapeIsDrawnWhereTheCameraSeesItInItsShadedColour) {
    for (PrimitiveType type : {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Capsule,
                               PrimitiveType::Cylinder, PrimitiveType::Plane}) {
        // A plane lies flat: it is seen from above.
        bool flat = type == PrimitiveType::Plane;
        GameObject* go =
            Shape(type, flat ? Vector3(0, -1, 5) : Vector3(0, 0, 5), Vector3(1, 1, 1), Color::Red());
        Framebuffer p = Draw();
        Vector3 centre = Camera::Main()->WorldToScreenPoint(go->GetTransform().Position());
        // Screen points count y from the bottom and picture rows from the top, hence the flip.
        uint32_t at = p.Pixel(int(centre.x), H - 1 - int(centre.y));
        EXPECT_GT(Red(at), 100u) << Primitive::Name(type);
        // This is the check that tells the shape from the sky: the sky's red (0x9f, 159) would
        // pass the test above, but its blue (0xf0) would not pass this one. Even the weakest light
        // leaves red near 140.
        EXPECT_EQ(Blue(at), 0u) << Primitive::Name(type);
        EXPECT_EQ(p.Pixel(0, 0), Render::SceneRenderer::SKY) << Primitive::Name(type);
        // Without this the next type would be drawn together with this one.
        Object::DestroyImmediate(go);
    }
}

// Creates the same two boxes in both orders; the result must come from the depth test and not from
// which was drawn last.
TEST_F(RenderTest, TheNearerShapeHidesTheFartherWhateverTheOrder) {
    for (bool nearFirst : {true, false}) {
        std::vector<GameObject*> made;
        auto nearBox = [&] { made.push_back(Shape(PrimitiveType::Box, {0, 0, 4}, {1, 1, 1}, Color::Red())); };
        auto farBox = [&] { made.push_back(Shape(PrimitiveType::Box, {0, 0, 8}, {3, 3, 1}, Color::Blue())); };
        nearFirst ? (nearBox(), farBox()) : (farBox(), nearBox());
        Framebuffer p = Draw();
        EXPECT_GT(Red(p.Pixel(W / 2, H / 2)), 100u) << nearFirst;
        EXPECT_EQ(Blue(p.Pixel(W / 2, H / 2)), 0u) << nearFirst;
        // The near front face reaches 0.5 / 3.5 = 0.14 sideways per unit of depth, the far one 1.5
        // / 7.5 = 0.2, so a strip of the far box stays visible.
        EXPECT_GT(Blue(p.Pixel(W / 2 + 20, H / 2)), 100u) << nearFirst;  // the far box beside the near one
        for (GameObject* go : made) Object::DestroyImmediate(go);
    }
}

// The floor's top is at y = -1 and it runs from z = -100 to 100, so its long triangles have
// corners both before and behind the camera. Dividing by w without clipping first would throw the
// rear corners to the wrong side of the picture.
TEST_F(RenderTest, AFloorReachingBehindTheCameraIsCutAtTheNearPlane) {
    Shape(PrimitiveType::Box, {0, -1.1f, 0}, {10, 0.2f, 200}, Color(0.5f, 0.5f, 0.5f));
    Framebuffer p = Draw();
    for (int x = 0; x < W; x += 10) {
        EXPECT_NE(p.Pixel(x, H - 1), Render::SceneRenderer::SKY) << x;  // the floor under the camera
        EXPECT_EQ(p.Pixel(x, 0), Render::SceneRenderer::SKY) << x;      // the sky above the horizon
    }
}

// Compares the body's width in pixels on the middle row for three settings of the shape weights.
// At full weight the girth is 1 + 0.8 = 1.8 for the big shape and 1 - 0.45 = 0.55 for the thin
// one.
TEST_F(RenderTest, ACharacterIsACapsuleAsWideAsItsBodySizeShapes) {
    auto* rig = GameObject::Create("Rig");
    auto* hips = GameObject::CreateChild("Hips", rig->GetTransform());
    auto* head = GameObject::CreateChild("Head", rig->GetTransform());
    rig->GetTransform().SetPosition({0, -0.9f, 4});
    // Hips at y = -0.9 and head at 0.9 put the capsule's middle at y = 0, on the row that is
    // measured.
    head->GetTransform().SetLocalPosition({0, 1.8f, 0});
    auto& body = rig->AddComponent<SkinnedMeshRenderer>();
    body.SetSharedMesh(std::make_shared<Mesh>("Body", std::vector<std::string>{"Ass_Big", "Body_Thin"}));
    body.SetBones({&hips->GetTransform(), &head->GetTransform()});
    auto width = [&](float big, float thin) {
        // Both weights are set on each call, so nothing is left over from the one before.
        body.SetBlendShapeWeight(0, big);
        body.SetBlendShapeWeight(1, thin);
        return WarmWidth(Draw(), H / 2);
    };
    int plain = width(0, 0), big = width(100, 0), thin = width(0, 100);
    EXPECT_GT(plain, 0);
    EXPECT_GT(big, plain);
    EXPECT_LT(thin, plain);
    // A skinned mesh without body-size shapes (a mask, hair) draws no body of its own.
    body.SetSharedMesh(std::make_shared<Mesh>("Mask"));
    // The bones are still set here; with no body-size shape neither the capsule nor the bone boxes
    // are drawn.
    EXPECT_EQ(WarmWidth(Draw(), H / 2), 0);
}

// The colour must match exactly, which works because particles are not shaded as faces are. No
// frame is stepped, so the particle is checked just as it was emitted.
TEST_F(RenderTest, ParticlesAreSquaresInTheirColour) {
    auto* go = GameObject::Create("Fx");
    go->GetTransform().SetPosition({0, 0, 5});
    auto& system = go->AddComponent<ParticleSystem>();
    EmitParams params;
    params.position = Vector3::Zero();
    params.velocity = Vector3::Zero();
    params.startColor = Color::Green();
    params.startSize = 0.3f;
    params.startLifetime = 10.0f;
    system.Emit(params, 1);
    Framebuffer p = Draw();
    uint32_t at = p.Pixel(W / 2, H / 2);
    EXPECT_EQ(at, Framebuffer::Pack(Color::Green())) << std::hex << at;
}

// Lays a half-filled red bar over a blue box that covers the view, then hides the bar through its
// group. The box supplies the blue looked for wherever the bar does not cover it.
TEST_F(RenderTest, TheInterfaceIsDrawnOnTopWithFillsAndGroupAlpha) {
    Shape(PrimitiveType::Box, {0, 0, 3}, {5, 5, 1}, Color::Blue());
    RectTransform& canvas = Testing::MakeCanvas();
    RectTransform& bar = Testing::MakeRect("Bar", canvas, {0, 0}, {1, 0}, {0, 20}, {0, 20});
    auto* image = bar.GetGameObject().GetComponent<Image>();
    image->SetColor(Color::Red());
    image->SetImageType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    // Half of the 90 columns: column 10 lies inside the fill and column 80 beyond it.
    image->SetFillAmount(0.5f);
    StepFrame();
    Framebuffer p(W, H);
    // The test places no text, so the font path need not name a real file.
    Render::FrameRenderer("/no/such/font.ttf").Draw(p);
    const int row = H - 1 - 20;  // 20 px above the bottom
    EXPECT_EQ(p.Pixel(10, row), Framebuffer::Pack(Color::Red()));
    EXPECT_GT(Blue(p.Pixel(W - 10, row)), 100u);  // beyond the fill: the scene
    canvas.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.0f);
    // Draws into the same picture again, so the red goes away only if the scene is repainted and
    // the group's zero alpha reaches the bar.
    Render::FrameRenderer("/no/such/font.ttf").Draw(p);
    EXPECT_GT(Blue(p.Pixel(10, row)), 100u);
}

}  // namespace
