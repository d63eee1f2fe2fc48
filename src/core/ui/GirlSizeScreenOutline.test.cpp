// The silhouette overlay's slice for screens other than 2208 pixels high.
#include "core/ui/GirlSizeScreenOutline.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Material.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace {

class GirlSizeScreenOutlineTest : public Engine::Testing::EngineTest {};

// Each case gets its own object and material, so no slice carries over from the case before.
TEST_F(GirlSizeScreenOutlineTest, TheSliceFollowsTheScreenHeightWithTheCoefficientOfItsKind) {
    struct Case {
        int height, width;
        float expected;  // for d = 0.5 and the coefficients 0.1 (higher, wide), 0.2 (higher, narrow), 0.3
                         // (lower)
    };
    // The widths 1242 and 1241 lie on either side of the limit at the same height. The wide one
    // gives 0.5 * (1 - 0.0417 - 0.092), about 0.433; the narrow one, with twice the coefficient,
    // about 0.387. The first case has the reference height and keeps 0.5.
    const std::vector<Case> cases = {
        {2208, 1242, 0.5f},
        {1920, 1080, 0.5f * (1.0f + 288.0f / 4128.0f - 0.3f * 1.15f)},
        {2400, 1242, 0.5f * (1.0f - 192.0f / 4608.0f - 0.1f * 0.92f)},
        {2400, 1241, 0.5f * (1.0f - 192.0f / 4608.0f - 0.2f * 0.92f)},
    };
    for (const Case& c : cases) {
        auto* go = Engine::GameObject::Create("Outline");
        auto& renderer = go->AddComponent<Engine::SkinnedMeshRenderer>();
        auto material = std::make_shared<Engine::Material>("Outline");
        // Set before the first frame, because Start takes this value as the default slice.
        material->SetFloat("_BlendMin", 0.5f);
        renderer.SetSharedMaterial(material);
        auto& outline = go->AddComponent<GirlSizeScreenOutline>();
        outline._skinnedMeshRenderer = &renderer;
        outline._coefOffset = 0.1f;
        outline._coefOffsetWidth = 0.2f;
        outline._coefOffsetDown = 0.3f;
        Engine::Screen::SetResolution(c.width, c.height);
        // Start needs a frame to read the default, and Update then works from it; the default must
        // still be 0.5 after the material has changed.
        StepFrames(2);
        EXPECT_FLOAT_EQ(outline.DefaultSlice(), 0.5f);
        EXPECT_NEAR(renderer.Material()->GetFloat("_BlendMin"), c.expected, 1e-5f)
            << c.height << "x" << c.width;
        // Removes the outline before the next case changes the resolution, which every live
        // outline would react to.
        Engine::Object::Destroy(go);
    }
}

}  // namespace
