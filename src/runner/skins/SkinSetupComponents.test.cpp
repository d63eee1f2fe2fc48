// The set-up components that adjust a character to each skin it loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/SettingsLoader.h"
#include "engine/scene/Templates.h"
#include "runner/skins/SetupAssGrowDefault.h"
#include "runner/skins/SetupGiftPlayerSkin.h"
#include "runner/skins/SetupLayerDefault.h"
#include "runner/skins/SetupMetaPlayerSkin.h"
#include "runner/skins/SkinLoadingTest.h"

namespace {

using Engine::GameObject;
using Engine::Transform;

// Notes, at AnimatorChanged, whether any renderer of the character shows and the rig's spin.
struct Probe : Engine::Component, ITriggeredBySkinChange {
    // Both start at values the tests do not expect, so a test that reads them fails if
    // AnimatorChanged was never called.
    bool anyEnabled = true;
    float eulerY = -1.0f;
    void RigDestroyed() override {}
    void RigChanged(const PlayerCharacterSkinSettings&, Transform&) override {}
    void AnimatorChanged(const PlayerCharacterSkinSettings&, Engine::Animator& animator) override {
        // Cleared on each call, so the flag describes the latest skin and not a mix of several.
        anyEnabled = false;
        for (auto* r : GetGameObject().GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true))
            anyEnabled = anyEnabled || r->Enabled();
        eulerY = animator.GetTransform().LocalEulerAngles().y;
    }
    void SkinChanged() override {}
};

// Adds a blocking load to the controller fixture, for tests that only care about the state after a
// skin change.
class SkinSetupTest : public SkinControllerTest {
protected:
    // Steps frames until the completion callback sets the flag; the result is false if that does
    // not happen within the limit of 30, so callers wrap it in ASSERT_TRUE.
    bool LoadAndWait(CharacterSkinController& controller, const std::string& id) {
        bool done = false;
        controller.SetSkin(id, false, false, 1.0f, [&] { done = true; });
        return Driver().StepUntil([&] { return done; }, 30);
    }
};

// Follows one gift preview through three moments: AnimatorChanged, recorded by the probe, the
// completion callback, and the frames after it. All settings are made before SetSkin, so they are
// in place for the whole change.
TEST_F(SkinSetupTest, GiftPreviewIsHiddenWhileLoadingThenPaintedShownAndScaled) {
    auto& controller = MakeCharacter();
    auto& assGrow = character->AddComponent<AssGrow2>();
    auto& gift = character->AddComponent<SetupGiftPlayerSkin>();
    gift._rigRefs = character->GetComponent<CharacterRigBonesReference>();
    gift._giftLayer = 7;
    gift._rotate = true;
    gift._rotationSpeed = 90.0f;
    gift._assGrow2 = &assGrow;
    gift._assSize = 6.0f;
    gift._applyShader = true;
    gift._shader = "GiftFill";
    gift._outlineWidth = 2.0f;
    gift._outlineColor = Engine::Color(1, 0, 0, 1);
    gift._blendMax = 0.9f;
    gift._localPosition = Engine::Vector3(0, -0.5f, 1);
    gift._localEuler = Engine::Vector3(0, 30, 0);
    gift._localScaleMultiplier = 2.0f;
    auto& probe = character->AddComponent<Probe>();

    bool done = false;
    float scaleAtCompletion = 0.0f;
    controller.SetSkin("Skin_Witch", false, false, 1.0f, [&] {
        done = true;
        // The scale is read inside the callback because the multiplier arrives a frame later;
        // reading it after the wait could not tell the two moments apart.
        scaleAtCompletion = controller.RigInstance()->GetTransform().LocalScale().x;
    });
    ASSERT_TRUE(Driver().StepUntil([&] { return done; }, 30));
    EXPECT_FALSE(probe.anyEnabled) << "invisible until the skin is complete";
    EXPECT_FLOAT_EQ(probe.eulerY, 30.0f) << "no spin before the animator is known";
    EXPECT_EQ(gift.Animator(), controller.RigInstance()->GetComponent<Engine::Animator>());
    EXPECT_FLOAT_EQ(assGrow.LastSwitchSize(), 6.0f);
    EXPECT_EQ(assGrow.GetStateAssGrow(), StateAssGrow::None);
    ASSERT_EQ(gift.Renderers().size(), 3u);  // body, hat and skirt
    // The probe saw each renderer disabled and here each is enabled, so they are shown at some
    // point between AnimatorChanged and this check. Layer and material values are checked on every
    // renderer, so an accessory left out would fail.
    for (auto& renderer : gift.Renderers()) {
        EXPECT_TRUE(renderer->Enabled());
        EXPECT_EQ(renderer->GetGameObject().Layer(), 7);
        auto material = renderer->Material();
        EXPECT_EQ(material->ShaderName(), "GiftFill");
        EXPECT_FLOAT_EQ(material->GetFloat("_OutlineWidth"), 2.0f);
        EXPECT_EQ(material->GetColor("_OutlineColor"), Engine::Color(1, 0, 0, 1));
        EXPECT_FLOAT_EQ(material->GetFloat("_BlendMax"), 0.9f);
    }
    Transform& rig = controller.RigInstance()->GetTransform();
    EXPECT_EQ(rig.LocalPosition(), Engine::Vector3(0, -0.5f, 1));
    EXPECT_FLOAT_EQ(scaleAtCompletion, 1.0f);
    // One more frame takes the scale from 1 at completion to the multiplier's 2.
    StepFrames(1);
    EXPECT_FLOAT_EQ(rig.LocalScale().x, 2.0f) << "multiplied one frame after completion";
    // The spin is measured as a difference, since the rig has already turned by an unknown amount:
    // ten frames of 0.02 seconds are 0.2 seconds, and 90 degrees a second gives 18 degrees.
    const float before = rig.LocalEulerAngles().y;
    StepFrames(10, 0.02f);
    EXPECT_NEAR(rig.LocalEulerAngles().y - before, 90.0f * 0.2f, 1e-3f);

    // A later blend change must reach all the renderers, not just the main one.
    gift.SetBlendMaterial(0.7f);
    for (auto& renderer : gift.Renderers()) EXPECT_FLOAT_EQ(renderer->Material()->GetFloat("_Blend"), 0.7f);
}

// Loads two skins in a row on one character, to show that the layer and the body size are applied
// for each new animator and not just for the first.
TEST_F(SkinSetupTest, LayerDefaultAndBodySizeResetFollowEveryAnimator) {
    // The catalogue is written inline because the test needs a skin with an extra step that
    // switches its hat off; the second entry names an existing skin by address.
    auto catalogue = std::make_shared<PlayerCharactersAllSkinsSettings>();
    ASSERT_TRUE(Engine::SettingsLoader::LoadText(R"({"_allSkins": [{"_skinId": "HatOff",
        "_characterRig": "Skins/Rigs/Skin_Witch", "_characterAnimatorAction": "Characters/Action",
        "_extraSteps": [{"kind": "CharacterSkinActivateByName", "_name": "Hat_Witch", "_setActive": false}]},
        "Skins/Skin_Nurse"]})",
                                                 "test catalogue", *catalogue)
                    .Loaded());
    auto& controller = MakeCharacter(catalogue);
    auto& layer = character->AddComponent<SetupLayerDefault>();
    layer._layer = 5;
    auto& assGrow = character->AddComponent<AssGrow2>();
    auto& reset = character->AddComponent<SetupAssGrowDefault>();
    reset._assGrow = &assGrow;
    reset._health = 12.0f;

    ASSERT_TRUE(LoadAndWait(controller, "HatOff"));
    auto* refs = character->GetComponent<CharacterRigBonesReference>();
    // Body and skirt have active renderers and move to layer 5. The hat, switched off by the extra
    // step, and the plain bone stay on layer 0.
    EXPECT_EQ(refs->GetAnyTransform("Body_Skin_Witch")->GetGameObject().Layer(), 5);
    EXPECT_EQ(refs->GetAnyTransform("Skirt_Witch")->GetGameObject().Layer(), 5);
    EXPECT_EQ(refs->GetAnyTransform("Hat_Witch")->GetGameObject().Layer(), 0)
        << "inactive renderers keep theirs";
    EXPECT_EQ(refs->GetAnyTransform("Hips")->GetGameObject().Layer(), 0) << "objects without a renderer too";
    EXPECT_FLOAT_EQ(assGrow.LastSwitchSize(), 12.0f);

    // The size is moved away from 12 first; otherwise the value left by the first skin would
    // satisfy the last check even without a second reset.
    assGrow.SetAssSize(0.0f);
    ASSERT_TRUE(LoadAndWait(controller, "Skin_Nurse"));
    EXPECT_EQ(refs->GetMainRenderer()->GetGameObject().Layer(), 5);
    EXPECT_FLOAT_EQ(assGrow.AssSize(), 12.0f) << "reset again with the second animator";
}

// Goes through three skins: the first gets a rack, the second replaces it, and the third has no
// bone to hang one on.
TEST_F(SkinSetupTest, GymCharacterGetsItsLayerAndANewBottleRackWithEveryRig) {
    Engine::Templates::Register("Test/Rack", [](Engine::Scene& s) { return GameObject::Create("Rack", &s); });
    auto& controller = MakeCharacter();
    auto& meta = character->AddComponent<SetupMetaPlayerSkin>();
    meta._rigRefs = character->GetComponent<CharacterRigBonesReference>();
    meta._guestLayer = 9;
    meta._bottles = "Test/Rack";
    meta._bottlesBone = "Hand_R";
    // Held as Refs, not raw pointers, so the test can ask whether a rack still exists after its
    // rig is gone.
    std::vector<Engine::Ref<GameObject>> racks;
    auto subscription = meta.BottlesReady().Subscribe([&](GameObject* rack) { racks.emplace_back(rack); });

    ASSERT_TRUE(LoadAndWait(controller, "Skin_Witch"));
    ASSERT_EQ(racks.size(), 1u);
    // The rack hangs on the hand bone and starts inactive, while the character's renderers get the
    // guest layer.
    EXPECT_EQ(racks[0]->GetTransform().Parent(), meta._rigRefs->GetAnyTransform("Hand_R"));
    EXPECT_FALSE(racks[0]->ActiveSelf());
    for (auto* r : character->GetComponentsInChildren<Engine::SkinnedMeshRenderer>())
        EXPECT_EQ(r->GetGameObject().Layer(), 9);

    ASSERT_TRUE(LoadAndWait(controller, "Skin_Nurse"));
    ASSERT_EQ(racks.size(), 2u);
    EXPECT_FALSE(racks[0]) << "the old rack went with the old rig";
    EXPECT_TRUE(racks[1]);

    // With an unknown bone the change still completes: the rack count stays at 2, and the logged
    // error names the skin.
    meta._bottlesBone = "NoSuchBone";
    ASSERT_TRUE(LoadAndWait(controller, "Skin_Police")) << "a missing bone does not stop the change";
    EXPECT_EQ(racks.size(), 2u);
    EXPECT_TRUE(HasError("Skin 'Skin_Police'"));
    // Templates are registered globally, so the test's own is taken out again.
    Engine::Templates::Unregister("Test/Rack");
}

}  // namespace
