// The shipped skins keep the rules the game relies on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/anim/SecondaryMotionChain.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/assets/Assets.h"
#include "engine/assets/JsonAsset.h"
#include "engine/core/Application.h"
#include "engine/scene/Templates.h"
#include "engine/testing/EngineTest.h"
#include "runner/AnimationParametrs.h"
#include "runner/AnimationState.h"
#include "runner/skins/CharacterRigBonesReference.h"
#include "runner/skins/HorsemanTailAdjust.h"
#include "runner/skins/SkinLoadingTest.h"
#include "runner/skins/SkinRigTemplates.h"
#include "runner/skins/SkirtBlendShape.h"
#include "runner/skins/SkirtWavingSpeedController.h"

namespace {

using Engine::AnimatorControllerParameterType;

// Loads the shipped catalogue for each test. The fatal check in SetUp matters because the test
// bodies use `catalogue` without testing it.
class SkinContentTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (const char* dir = std::getenv("JOLVO_CONTENT_DIR")) Engine::Application::SetContentPath(dir);
        catalogue = PlayerCharactersAllSkinsSettings::Load();
        ASSERT_NE(catalogue, nullptr);
    }
    std::shared_ptr<const PlayerCharactersAllSkinsSettings> catalogue;
};

// Checks the catalogue as a whole: its size, its fallback skin, unique ids, and that the body-size
// settings and all three portraits of each skin can be loaded.
TEST_F(SkinContentTest, CatalogueHoldsTheDefaultStoreAndBossSkins) {
    const auto& skins = catalogue->AllSkins();
    ASSERT_GE(skins.size(), 6u);
    // The first entry is what GetSkinSettings gives for an unknown id, so its place in the file
    // matters.
    EXPECT_EQ(skins.front()->SkinId(), "Skin_Default");
    std::set<std::string> ids;
    for (auto& skin : skins) {
        // `insert` reports false in `second` for an id already present. A duplicate would be
        // unreachable by id, since the lookup stops at the first match.
        EXPECT_TRUE(ids.insert(skin->SkinId()).second) << "duplicate id " << skin->SkinId();
        EXPECT_NE(skin->AssGrowSettings(), nullptr) << skin->SkinId();  // loads as a body-size record
        for (auto placement :
             {PortraitPlacement::Battle, PortraitPlacement::Market, PortraitPlacement::TrySkin})
            EXPECT_NE(skin->LoadPortraitImmediate(placement), nullptr) << skin->SkinId();
    }
    EXPECT_TRUE(ids.contains("Enemy_1"));
}

TEST_F(SkinContentTest, EveryRigBuildsWithItsBonesLimbsAndMainRenderer) {
    // Rigs are instantiated from templates, so these have to be registered first. The count must
    // equal the number of skins, which stops the test here when a rig is left out.
    ASSERT_EQ(SkinRigTemplates::RegisterSkinRigTemplates(), int(catalogue->AllSkins().size()));
    for (auto& skin : catalogue->AllSkins()) {
        SCOPED_TRACE(skin->SkinId());
        Engine::GameObject* rig = skin->InstantiateCharacterRigImmediate(nullptr);
        ASSERT_NE(rig, nullptr);
        // CheckRig answers with text; an empty string means it found nothing to report.
        EXPECT_EQ(CharacterRigBonesReference::CheckRig(rig->GetTransform(), *skin), "");
        auto* holder = Engine::GameObject::Create("Character");
        auto& refs = holder->AddComponent<CharacterRigBonesReference>();
        // Called directly in place of a full skin change, so the bone lookup is tested without
        // loading an animator. The rig has no parent and is not a child of `holder`.
        refs.RigChanged(*skin, rig->GetTransform());
        for (const char* name : {"Root", "Hips", "Spine1", "Head", "UpLeg_L", "Leg_L", "Foot_L", "UpLeg_R",
                                 "Leg_R", "Foot_R", "Arm_L", "ForeArm_L", "Hand_L", "Arm_R", "ForeArm_R",
                                 "Hand_R", "Ass_L", "Ass_R", "Finger_b_00_R"})
            EXPECT_NE(refs.GetAnyTransform(name), nullptr) << name;
        // GetMainRenderer is asked after RigChanged, which gave `refs` the rig and the skin to
        // look in.
        auto* main = refs.GetMainRenderer();
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->BlendShapeCount(), 2);
        EXPECT_FALSE(main->SharedMaterials().empty());
        // The rig and the holder are separate roots, so each is destroyed on its own before the
        // next skin is built.
        Engine::Object::DestroyImmediate(rig);
        Engine::Object::DestroyImmediate(holder);
    }
}

// Checks that each controller has the parameters, states, clips and events that the game's enums
// name. A name added to AnimationState or AnimationParametrs therefore has to be added to every
// shipped controller too.
TEST_F(SkinContentTest, ControllersCoverEveryAnimatorName) {
    // A set, so that a controller shared by several skins or animation sets is checked once.
    std::set<std::string> addresses;
    for (auto& skin : catalogue->AllSkins())
        for (auto& [name, set] : EnumNames(AnimationsSet{})) addresses.insert(skin->ControllerAddress(set));
    for (auto& address : addresses) {
        SCOPED_TRACE(address);
        auto controller = Engine::AnimationAssets::LoadController(address);
        ASSERT_NE(controller, nullptr);
        // Gives the type of a named parameter, or nothing when FindParameter returns a negative
        // index. A missing name is then reported as such instead of being used as an index.
        auto type = [&](std::string_view name) {
            int i = controller->FindParameter(name);
            return i < 0 ? std::optional<AnimatorControllerParameterType>{}
                         : std::optional{controller->Parameters()[size_t(i)].type};
        };
        const auto& layer = controller->Layers().front();
        // Each enumerator's name serves as both a parameter name and a state name. IsSlide has to
        // be a Bool and the others Triggers; None needs its parameter but no state.
        for (auto& [name, state] : EnumNames(AnimationState{})) {
            auto t = type(name);
            ASSERT_TRUE(t.has_value()) << name;
            auto expected = state == AnimationState::IsSlide ? AnimatorControllerParameterType::Bool
                                                             : AnimatorControllerParameterType::Trigger;
            EXPECT_EQ(*t, expected) << name;
            if (state != AnimationState::None) {
                EXPECT_GE(layer.FindState(name), 0) << name;
            }
        }
        // These names are not taken from the enum loop above, so they are listed by hand; each
        // needs a trigger and a state.
        for (const char* alias : {"PunchinWallNew", "BeamWalkNew", "RunTreadmillNew"}) {
            EXPECT_EQ(type(alias), AnimatorControllerParameterType::Trigger) << alias;
            EXPECT_GE(layer.FindState(alias), 0) << alias;
        }
        for (auto& [name, p] : EnumNames(AnimationParametrs{})) {
            auto t = type(name);
            ASSERT_TRUE(t.has_value()) << name;
            // Either numeric type is accepted, but a Bool or a Trigger under one of these names
            // fails.
            EXPECT_TRUE(*t == AnimatorControllerParameterType::Float ||
                        *t == AnimatorControllerParameterType::Int)
                << name;
        }
        EXPECT_NE(controller->ResolveClip("Jolvo_Running"), nullptr);
        // The Run state has to name this very clip, because an override replaces clips by name: in
        // the test below, Skin_Cowgirl resolves "Jolvo_Running" to "Cowgirl_Running".
        EXPECT_EQ(layer.states[size_t(layer.FindState("Run"))].clip, "Jolvo_Running");
        std::set<std::string> events;
        for (auto& clip : controller->Clips()) {
            EXPECT_GT(clip->Length(), 0.0f) << clip->Name();
            for (auto& e : clip->Events()) {
                // An event may fall exactly on the end of its clip but not after it.
                EXPECT_LE(e.time, clip->Length()) << clip->Name();
                events.insert(e.functionName);
            }
        }
        // Compared as a whole set over all clips of one controller: a missing function name fails,
        // and so does an additional one.
        EXPECT_EQ(events, (std::set<std::string>{"Punch", "PunchPalm", "Fall", "Rotate"}));
    }
}

// Puts shipped skins on a character through the full loading path and looks for what each one
// should leave behind, such as an added component, a changed material or an overridden clip.
TEST_F(SkinControllerTest, ShippedSkinsLoadWithTheirExtraSteps) {
    struct Case {
        const char* skin;
        std::function<void(CharacterRigBonesReference&)> check;
    };
    auto animatorOf = [](CharacterRigBonesReference& refs) {
        return refs.GetRigTransform()->GetGameObject().GetComponent<Engine::Animator>();
    };
    // Each check runs after the skin change has completed, so it can use the rig, its renderers
    // and its animator. Skin_Default is the opposite case: its controller must not be an override
    // controller.
    const std::vector<Case> cases = {
        {"Skin_Witch",
         [](CharacterRigBonesReference& refs) {
             EXPECT_NE(refs.GetRigTransform()->GetGameObject().GetComponent<SkirtWavingSpeedController>(),
                       nullptr);
             EXPECT_NE(refs.GetAnyTransform("Skirt_Witch")->GetGameObject().GetComponent<SkirtBlendShape>(),
                       nullptr);
             EXPECT_FALSE(refs.GetRenderer("Hat_Witch")->ReceiveShadows());
         }},
        {"Enemy_3",
         [](CharacterRigBonesReference& refs) {
             EXPECT_NE(refs.GetRigTransform()->GetGameObject().GetComponent<HorsemanTailAdjust>(), nullptr);
             EXPECT_NE(
                 refs.GetAnyTransform("Tail02")->GetGameObject().GetComponent<Engine::SecondaryMotionChain>(),
                 nullptr);
         }},
        {"Skin_Police",
         [](CharacterRigBonesReference& refs) {
             EXPECT_EQ(refs.GetRenderer("Cap_Police")->SharedMaterial()->Name(), "Cap_Police_Gold");
         }},
        {"Enemy_2",
         [](CharacterRigBonesReference& refs) {
             EXPECT_EQ(refs.GetMainRenderer()->SharedMaterials().size(), 2u);
         }},
        {"Skin_Cowgirl",
         [&](CharacterRigBonesReference& refs) {
             EXPECT_EQ(animatorOf(refs)->RuntimeAnimatorController()->ResolveClip("Jolvo_Running")->Name(),
                       "Cowgirl_Running");
         }},
        {"Skin_Default",
         [&](CharacterRigBonesReference& refs) {
             // The cast gives null for a controller of another type, which is the result wanted
             // here.
             EXPECT_EQ(dynamic_cast<const Engine::AnimatorOverrideController*>(
                           animatorOf(refs)->RuntimeAnimatorController().get()),
                       nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        // `errors` outlives a single case, so it is emptied before the character is made; what it
        // holds later belongs to this skin.
        errors.clear();
        auto& controller = MakeCharacter();
        bool done = false;
        controller.SetSkin(c.skin, false, false, 1.0f, [&] { done = true; });
        // Completion is reported through the callback, so the engine is stepped until `done` is
        // set, with a limit of 30 to keep a stuck load from hanging the test.
        ASSERT_TRUE(Driver().StepUntil([&] { return done; }, 30));
        c.check(*character->GetComponent<CharacterRigBonesReference>());
        // The streamed message is evaluated only when the check fails, so `front()` is not called
        // on an empty list.
        EXPECT_TRUE(errors.empty()) << errors.front();
        // Removed before the next case makes its own character.
        Engine::Object::DestroyImmediate(character);
    }
}

}  // namespace
