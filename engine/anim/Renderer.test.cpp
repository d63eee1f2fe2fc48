/*
 * Checks blend shape weights, shared and copied materials, visibility changes and name lookup in a
 * rig. The fixture clears the shader globals and the main camera before and after each test,
 * because both are static state that would carry over into the next one. It also gathers warnings
 * and errors from the log, so a test can count the problems reported. Visibility is driven by
 * stepping frames rather than by calling the update directly.
 */
#include "engine/anim/Renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/IRendererVisibilityListener.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/Rig.h"
#include "engine/anim/Shader.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {
class RendererTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Shader::ClearGlobals();
        Renderer::SetMainCamera(std::nullopt);
        // The sink captures `this`, so TearDown has to remove it before the fixture is destroyed.
        _sink = Log::AddSink([this](LogLevel level, std::string_view text) {
            if (level >= LogLevel::Warning) problems.emplace_back(text);
        });
    }
    void TearDown() override {
        Log::RemoveSink(_sink);
        Renderer::SetMainCamera(std::nullopt);
        Shader::ClearGlobals();
        EngineTest::TearDown();
    }
    std::vector<std::string> problems;

private:
    int _sink = 0;
};

// Puts both callbacks into one list, so a test can check their order as well as their number.
class VisibilityLog : public Component, public IRendererVisibilityListener {
public:
    void OnBecameVisible() override { log.push_back("visible"); }
    void OnBecameInvisible() override { log.push_back("invisible"); }
    std::vector<std::string> log;
};
}  // namespace

TEST_F(RendererTest, BlendShapeWeights) {
    auto& body = GameObject::Create("Body")->AddComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(body.BlendShapeCount(), 0);
    body.SetSharedMesh(std::make_shared<Mesh>("Body", std::vector<std::string>{"Thin", "Size"}));
    EXPECT_EQ(body.BlendShapeCount(), 2);
    EXPECT_EQ(body.GetBlendShapeIndex("Size"), 1);
    EXPECT_EQ(body.GetBlendShapeWeight(1), 0.0f);
    body.SetBlendShapeWeight(1, 75.5f);
    body.SetBlendShapeWeight(0, 120.0f);  // not clamped
    EXPECT_FLOAT_EQ(body.GetBlendShapeWeight(1), 75.5f);
    EXPECT_FLOAT_EQ(body.GetBlendShapeWeight(0), 120.0f);

    // An index the mesh lacks: one error per index, reads 0, changes nothing.
    body.SetBlendShapeWeight(2, 10.0f);
    body.SetBlendShapeWeight(2, 10.0f);
    EXPECT_EQ(body.GetBlendShapeWeight(2), 0.0f);
    EXPECT_EQ(body.GetBlendShapeWeight(-1), 0.0f);
    // Index 2 accounts for one error despite two writes and a read, and index -1 for the other.
    EXPECT_EQ(problems.size(), 2u);

    // A mesh with more shapes keeps the weights of those that remain.
    body.SetSharedMesh(std::make_shared<Mesh>("Body2", std::vector<std::string>{"Thin", "Size", "Skirt"}));
    EXPECT_FLOAT_EQ(body.GetBlendShapeWeight(1), 75.5f);
    // Index 2 is valid now, and its 0 shows that the refused write of 10 was not kept for later.
    EXPECT_EQ(body.GetBlendShapeWeight(2), 0.0f);
}

TEST_F(RendererTest, SharedAndPerInstanceMaterials) {
    auto skin = std::make_shared<Material>("Skin");
    skin->SetColor(Color::White());
    skin->SetFloat("_Amplitude", 0.5f);
    skin->SetMainTextureOffset({0.25f, 0.0f});
    auto& a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto& b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    // Two slots hold the same material, so a copy of the first slot alone can be told from a copy
    // of both.
    a.SetSharedMaterials({skin, skin});
    b.SetSharedMaterial(skin);

    auto own = a.Material();
    EXPECT_NE(own, skin);
    EXPECT_EQ(a.Material(), own) << "the copy is made once";
    EXPECT_EQ(own->Name(), "Skin (Instance)");
    own->SetColor(Color::Red());
    own->SetTextureScale(Material::MAIN_TEXTURE, {2.0f, 2.0f});
    EXPECT_EQ(skin->Color(), Color::White());
    EXPECT_EQ(b.SharedMaterial()->Color(), Color::White());
    EXPECT_EQ(own->MainTextureOffset(), Vector2(0.25f, 0.0f));
    EXPECT_EQ(skin->MainTextureScale(), Vector2::One());
    EXPECT_EQ(a.SharedMaterials()[1], skin) << "only the first slot was copied";
    auto all = a.Materials();
    // Slot 0 is already marked as the renderer's own, so Materials() keeps that pointer and copies
    // only slot 1.
    EXPECT_EQ(all[0], own);
    EXPECT_NE(all[1], skin);

    // Changing the shared material reaches every renderer that shares it.
    skin->SetFloat("_Amplitude", 0.8f);
    EXPECT_FLOAT_EQ(b.SharedMaterial()->GetFloat("_Amplitude"), 0.8f);
    // The copy was made while the amplitude was 0.5, so the later 0.8 does not reach it.
    EXPECT_FLOAT_EQ(own->GetFloat("_Amplitude"), 0.5f);

    // Global shader values fill what a material does not set.
    Shader::SetGlobalFloat("_WindStrength", 3.0f);
    Shader::SetGlobalColor("_FogColor", Color::Gray());
    EXPECT_FLOAT_EQ(skin->GetFloat("_WindStrength"), 3.0f);
    // Globals are looked up on each read, so one set after the copy was made still shows through
    // it.
    EXPECT_EQ(own->GetColor("_FogColor"), Color::Gray());
    // A value on the material hides the global of the same name and leaves the global itself
    // unchanged.
    skin->SetFloat("_WindStrength", 1.0f);
    EXPECT_FLOAT_EQ(skin->GetFloat("_WindStrength"), 1.0f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_WindStrength"), 3.0f);

    a.SetReceiveShadows(false);
    EXPECT_FALSE(a.ReceiveShadows());
    EXPECT_TRUE(b.ReceiveShadows());
}

TEST_F(RendererTest, BecameVisibleAndInvisibleAgainstTheMainCamera) {
    auto* go = GameObject::Create("Coin");
    auto& r = go->AddComponent<MeshRenderer>();
    auto& log = go->AddComponent<VisibilityLog>();
    int raised = 0;
    auto sub = r.BecameVisible().Subscribe([&] { ++raised; });
    go->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    StepFrame();
    EXPECT_FALSE(r.IsVisible()) << "no main camera";

    Renderer::SetMainCamera(CameraView{});
    // Two frames in view must give one "visible" entry, as an unchanged state is not reported
    // again.
    StepFrames(2);
    EXPECT_TRUE(r.IsVisible());
    // The unit box spans z from -5.5 to -4.5, so all its corners are behind the near plane at 0.3.
    go->GetTransform().SetPosition({0.0f, 0.0f, -5.0f});  // behind the camera
    StepFrame();
    // At z = 10.5 the view reaches only about 3.4 to the side (10.5 * 0.325), while the box starts
    // at x = 39.5. The renderer was already invisible, so this step logs nothing.
    go->GetTransform().SetPosition({40.0f, 0.0f, 10.0f});  // far to the side
    StepFrame();
    EXPECT_FALSE(r.IsVisible());
    go->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    StepFrame();
    r.SetEnabled(false);
    StepFrame();
    r.SetEnabled(true);
    StepFrame();
    // The listener is still called on an inactive object: this step supplies the last "invisible"
    // entry.
    go->SetActive(false);
    StepFrame();
    EXPECT_EQ(log.log, (std::vector<std::string>{"visible", "invisible", "visible", "invisible", "visible",
                                                 "invisible"}));
    // Raised on the first frame with a camera, on the return from the side and on being enabled
    // again.
    EXPECT_EQ(raised, 3);

    // The bounds are the world box of the local bounds.
    go->SetActive(true);
    go->GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    r.SetLocalBounds(Bounds(Vector3(0.0f, 1.0f, 0.0f), Vector3::One()));
    // The local centre's y of 1 doubles to 2 under the scale, and the position adds z = 10; the
    // size doubles from 1 to 2.
    EXPECT_EQ(r.Bounds().Center(), Vector3(0.0f, 2.0f, 10.0f));
    EXPECT_EQ(r.Bounds().Size(), Vector3(2.0f, 2.0f, 2.0f));
}

TEST_F(RendererTest, RigFindsBonesAndRenderersByName) {
    auto* root = GameObject::Create("Rig");
    auto& hips = GameObject::CreateChild("Hips", root->GetTransform())->GetTransform();
    auto& spine = GameObject::CreateChild("Spine", hips)->GetTransform();
    auto* body = GameObject::CreateChild("Body", root->GetTransform());
    body->AddComponent<SkinnedMeshRenderer>();
    auto& rig = root->AddComponent<Rig>();
    EXPECT_EQ(rig.Bone("Spine"), &spine);
    // The search includes the object that holds the rig, not just its children.
    EXPECT_EQ(rig.Bone("Rig"), &root->GetTransform());
    EXPECT_EQ(rig.Bone("Tail01"), nullptr);
    EXPECT_EQ(rig.FindSkinnedRenderer("Body"), body->GetComponent<SkinnedMeshRenderer>());
    // "Hips" exists but carries no renderer, so a matching name alone is not enough.
    EXPECT_EQ(rig.FindRenderer("Hips"), nullptr);
    Object::DestroyImmediate(&spine.GetGameObject());
    // A lookup that succeeded earlier must not return the destroyed transform.
    EXPECT_EQ(rig.Bone("Spine"), nullptr);
    auto& again = GameObject::CreateChild("Spine", hips)->GetTransform();
    // The name has just come back null, so a miss must not be remembered once a new object takes
    // that name.
    EXPECT_EQ(rig.Bone("Spine"), &again);
}
