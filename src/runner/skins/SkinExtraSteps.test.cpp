// The extra steps of skins, run by the skin loader on loaded rigs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/anim/SecondaryMotionChain.h"
#include "engine/anim/SecondaryMotionCollider.h"
#include "engine/assets/SettingsLoader.h"
#include "engine/scene/Templates.h"
#include "runner/skins/HorsemanTailAdjust.h"
#include "runner/skins/SkinLoadingTest.h"
#include "runner/skins/SkirtBlendShape.h"
#include "runner/skins/SkirtWavingSpeedController.h"

namespace {

using Engine::GameObject;
using Engine::Transform;

// A skin on a shipped rig with the given extra steps (a JSON array).
std::string Skin(const std::string& id, const std::string& rig, const std::string& steps) {
    // Builds one controller field for each animations set, so that the skin can load whichever set
    // a test picks. The set Action gives "_characterAnimatorAction": "Characters/Action", and the
    // trailing comma lets the steps field follow directly.
    std::string controllers;
    for (auto& [name, set] : EnumNames(AnimationsSet{}))
        controllers += "\"_characterAnimator" + std::string(name) + "\": \"Characters/" + name + "\", ";
    // The main renderer's name is derived from the rig: Skin_Witch gives Body_Skin_Witch, the name
    // the steps below must use to reach the body. The steps go in as raw text, so they must
    // already be a valid JSON array.
    return "{\"_skinId\": \"" + id + "\", \"_characterRig\": \"Skins/Rigs/" + rig +
           "\", \"_mainRendererName\": \"Body_" + rig + "\", \"_assGrowSettings\": \"Settings/AssGrow/" +
           rig + "\", " + controllers + "\"_extraSteps\": " + steps + "}";
}

// Adds to the loading fixture what these tests share: a catalogue of skins written in the test,
// and a load that returns once the skin change is complete.
class SkinExtraStepsTest : public SkinControllerTest {
protected:
    void SetUp() override {
        SkinControllerTest::SetUp();
        // An address that answers (so skin files may name it) but is no material file.
        Engine::Templates::Register("Test/NotAMaterial",
                                    [](Engine::Scene& s) { return GameObject::Create("X", &s); });
    }
    // Undone in the reverse order of SetUp, so that the template is gone before the base fixture
    // closes down and no later test finds it.
    void TearDown() override {
        Engine::Templates::Unregister("Test/NotAMaterial");
        SkinControllerTest::TearDown();
    }
    // The two shipped skins are given by address and therefore quoted, while the entries of
    // `skins` are whole JSON objects as Skin() writes them and are appended without quotes.
    // Skin_Nurse is there for the test that queues a second change behind a faulty one.
    std::shared_ptr<PlayerCharactersAllSkinsSettings> Catalogue(const std::vector<std::string>& skins) {
        std::string text = "{\"_allSkins\": [\"Skins/Skin_Default\", \"Skins/Skin_Nurse\"";
        for (auto& skin : skins) text += ", " + skin;
        auto catalogue = std::make_shared<PlayerCharactersAllSkinsSettings>();
        auto report = Engine::SettingsLoader::LoadText(text + "]}", "test catalogue", *catalogue);
        EXPECT_TRUE(report.Loaded());
        return catalogue;
    }
    // Loads `id` on a fresh character and waits until the change is complete.
    CharacterRigBonesReference& Load(std::shared_ptr<PlayerCharactersAllSkinsSettings> catalogue,
                                     const std::string& id, AnimationsSet set = AnimationsSet::Action) {
        // MakeCharacter overwrites `character` without destroying the previous one, so a test that
        // loads in a loop destroys it at the end of each pass. The set is chosen before the change
        // starts because the clip overrides are picked by it.
        auto& controller = MakeCharacter(catalogue);
        controller.SetAnimationsSet(set);
        bool done = false;
        controller.SetSkin(id, false, false, 1.0f, [&] { done = true; });
        EXPECT_TRUE(Driver().StepUntil([&] { return done; }, 30)) << id;
        // The reference belongs to the new character and is valid until that character is
        // destroyed.
        return *character->GetComponent<CharacterRigBonesReference>();
    }
    // Joins the names with commas in the renderer's own order, so that one string comparison
    // checks the number, the identity and the order of the materials. A renderer without materials
    // gives an empty string.
    std::string MaterialNames(Engine::SkinnedMeshRenderer* renderer) {
        std::string names;
        for (auto& m : renderer->SharedMaterials()) names += (names.empty() ? "" : ",") + m->Name();
        return names;
    }
};

// Each row becomes a skin of its own and is loaded on a fresh character. Its check then looks at
// the finished rig, and a row also fails if loading or checking it logs an error.
TEST_F(SkinExtraStepsTest, EachStepChangesTheLoadedRig) {
    struct Case {
        const char* name;
        const char* rig;
        std::string steps;
        // The set that is active while the skin loads; it matters to the clip override rows.
        AnimationsSet set;
        // Runs after the change has completed, so what the step did at once is already visible.
        // Effects that are worked out per frame need a StepFrames call inside the check.
        std::function<void(CharacterRigBonesReference&)> check;
    };
    const std::vector<Case> cases = {
        {"activate by name", "Skin_Witch",
         R"([{"kind": "CharacterSkinActivateByName", "_name": "Hat_Witch", "_setActive": false}])",
         AnimationsSet::Action,
         [](CharacterRigBonesReference& refs) {
             // The index must still find an object that the step has switched off, or this lookup
             // would have nothing to return.
             EXPECT_FALSE(refs.GetAnyTransform("Hat_Witch")->GetGameObject().ActiveSelf());
         }},
        {"children by name", "Skin_Witch",
         R"([{"kind": "CharacterSkinSetActiveByNameChildren", "_name": "Root", "_setActive": false}])",
         AnimationsSet::Action,
         [](CharacterRigBonesReference& refs) {
             // ActiveSelf is an object's own flag and does not reflect its parents. The named
             // object keeps its flag, its child Hips loses it, and Spine further down keeps its
             // own although it now sits below an inactive object.
             EXPECT_TRUE(refs.GetAnyTransform("Root")->GetGameObject().ActiveSelf());
             EXPECT_FALSE(refs.GetAnyTransform("Hips")->GetGameObject().ActiveSelf());
             EXPECT_TRUE(refs.GetAnyTransform("Spine")->GetGameObject().ActiveSelf())
                 << "only direct children";
         }},
        {"no received shadow", "Skin_Witch",
         R"([{"kind": "CharacterSkinDisableReceiveShadow", "_rendererName": "Hat_Witch"}])",
         AnimationsSet::Action,
         [](CharacterRigBonesReference& refs) {
             EXPECT_FALSE(refs.GetRenderer("Hat_Witch")->ReceiveShadows());
             // The skirt is the control: a step that went through all renderers of the rig would
             // fail here.
             EXPECT_TRUE(refs.GetRenderer("Skirt_Witch")->ReceiveShadows());
         }},
        {"one material", "Skin_Witch",
         R"([{"kind": "CharacterSkinAssignMaterial", "_rendererName": "Hat_Witch",
              "_material": "Skins/Materials/Cap_Police_Gold"}])",
         AnimationsSet::Action,
         [this](CharacterRigBonesReference& refs) {
             EXPECT_EQ(MaterialNames(refs.GetRenderer("Hat_Witch")), "Cap_Police_Gold");
             // The name alone would not show that the values of the material file arrived, so one
             // of its floats is read as well.
             EXPECT_FLOAT_EQ(refs.GetRenderer("Hat_Witch")->SharedMaterial()->GetFloat("_Gloss"), 0.8f);
         }},
        {"materials in the order of their addresses", "Skin_Witch",
         R"([{"kind": "CharacterSkinAssignMaterials", "_rendererName": "Body_Skin_Witch",
              "_materials": ["Skins/Materials/Skin_Enemy_2_Straps", "Skins/Materials/Cap_Police_Gold",
                             "Skins/Materials/Skin_Enemy_2_Camo"]}])",
         AnimationsSet::Action,
         [this](CharacterRigBonesReference& refs) {
             // The addresses are deliberately not in alphabetical order, so a list that was sorted
             // on the way to the renderer would not match.
             EXPECT_EQ(MaterialNames(refs.GetMainRenderer()),
                       "Skin_Enemy_2_Straps,Cap_Police_Gold,Skin_Enemy_2_Camo");
         }},
        {"skirt blend shape follows the body", "Skin_Witch",
         R"([{"kind": "CharacterSkinAddSkirtBlendShape", "_name": "Skirt_Witch", "_sender": "Body_Skin_Witch",
              "_blendshapeId": 1, "_difference": 0.5}])",
         AnimationsSet::Action,
         [this](CharacterRigBonesReference& refs) {
             auto* skirt = refs.GetRenderer("Skirt_Witch");
             ASSERT_NE(skirt->GetGameObject().GetComponent<SkirtBlendShape>(), nullptr);
             // The body's shape 1, chosen by _blendshapeId, drives the skirt's shape 0. With a
             // difference of 0.5 a body weight of 40 gives 60 on the skirt, which is 40 times 1.5,
             // and it takes a frame for the skirt to follow.
             refs.GetMainRenderer()->SetBlendShapeWeight(1, 40.0f);
             StepFrames(1);
             EXPECT_FLOAT_EQ(skirt->GetBlendShapeWeight(0), 60.0f);
         }},
        {"skirt waving on the skirt's own material", "Skin_Witch",
         R"([{"kind": "CharacterSkinAddSkirtAmplitude", "_skirtRendererName": "Skirt_Witch"}])",
         AnimationsSet::Action,
         [this](CharacterRigBonesReference& refs) {
             // The controller sits on the rig's top object, not on the skirt it drives.
             auto* waving =
                 refs.GetRigTransform()->GetGameObject().GetComponent<SkirtWavingSpeedController>();
             ASSERT_NE(waving, nullptr);
             // Compared with Material() and not SharedMaterial(), because the waving values are
             // written into this material while the game runs.
             EXPECT_EQ(waving->skirtMaterial, refs.GetRenderer("Skirt_Witch")->Material());
             StepFrames(2);
             // The character has not moved, so the factor is 0.5 and the full amplitude of 0.06
             // becomes 0.03.
             EXPECT_FLOAT_EQ(waving->skirtMaterial->GetFloat("_Amplitude"), 0.03f) << "standing: half";
         }},
        {"tail follows the body shape", "Enemy_3",
         R"([{"kind": "CharacterSkinAddTailAdjust", "_curve": [[0, 0, 1, 1], [1, 1, 1, 1]], "_positionFlat": [0, 0, -1],
              "_rotationFlat": [-20, 0, 0], "_positionCurvy": [0, 2, -1], "_rotationCurvy": [-60, 10, 0],
              "_maxBlendshape": 80}])",
         AnimationsSet::Action,
         [this](CharacterRigBonesReference& refs) {
             refs.GetMainRenderer()->SetBlendShapeWeight(0, 20.0f);  // a quarter of the way
             StepFrames(1);
             Transform* tail = refs.GetAnyTransform("Tail01");
             // A weight of 20 with a maximum of 80 is 0.25, and the curve from (0, 0) to (1, 1)
             // with slopes of 1 leaves it at 0.25. Height goes from 0 to 2, giving 0.5, and the
             // turn about y goes from 0 to 10 degrees, giving 2.5.
             EXPECT_NEAR(tail->LocalPosition().y, 0.5f, 1e-4f);
             EXPECT_NEAR(tail->LocalEulerAngles().y, 2.5f, 1e-3f);
             refs.GetMainRenderer()->SetBlendShapeWeight(0, 200.0f);  // past the end: clamped
             StepFrames(1);
             // 200 of 80 would be 2.5 and a height of 5 without the clamp; held at 1 it gives
             // exactly the curvy position's height of 2.
             EXPECT_NEAR(tail->LocalPosition().y, 2.0f, 1e-4f);
         }},
        {"secondary motion with colliders", "Enemy_3",
         R"([{"kind": "CharacterSkinAddSpringBonesWithCollision",
              "_springBones": [{"boneName": "Tail02", "damping": 0.2, "elasticity": 0.05, "inert": 0.3,
                                "gravity": [0, -2, 0]}, {"boneName": "Head", "damping": 0.4}],
              "_colliders": [{"boneName": "UpLeg_L", "direction": 0, "center": [0, -0.2, 0], "radius": 0.08,
                              "height": 0.4}, {"boneName": "UpLeg_R", "radius": 0.1}]}])",
         AnimationsSet::Action,
         [](CharacterRigBonesReference& refs) {
             // A chain is placed on the very bone that its entry names, so two entries give two
             // separate components.
             auto* tail =
                 refs.GetAnyTransform("Tail02")->GetGameObject().GetComponent<Engine::SecondaryMotionChain>();
             auto* head =
                 refs.GetAnyTransform("Head")->GetGameObject().GetComponent<Engine::SecondaryMotionChain>();
             ASSERT_NE(tail, nullptr);
             ASSERT_NE(head, nullptr);
             EXPECT_EQ(tail->Root(), refs.GetAnyTransform("Tail02"));
             EXPECT_FLOAT_EQ(tail->Damping(), 0.2f);
             EXPECT_FLOAT_EQ(tail->Elasticity(), 0.05f);
             EXPECT_FLOAT_EQ(tail->Inert(), 0.3f);
             EXPECT_FLOAT_EQ(tail->Gravity().y, -2.0f);
             // The step's data has no update rate, so this value is set in code and not by the
             // skin file.
             EXPECT_FLOAT_EQ(tail->UpdateRate(), 45.0f);
             ASSERT_EQ(tail->Colliders().size(), 2u);
             // The colliders are listed once for the whole step and not per bone. Both chains must
             // therefore point at the same two objects, not at copies made for each chain.
             EXPECT_EQ(tail->Colliders()[0].Get(), head->Colliders()[0].Get()) << "one collider list for all";
             auto* collider = refs.GetAnyTransform("UpLeg_L")
                                  ->GetGameObject()
                                  .GetComponent<Engine::SecondaryMotionCollider>();
             ASSERT_NE(collider, nullptr);
             EXPECT_EQ(collider->Direction(), 0);
             EXPECT_FLOAT_EQ(collider->Height(), 0.4f);
         }},
        {"clip override: the first entry for the set counts", "Skin_Cowgirl",
         R"([{"kind": "CharacterSkinOverrideAnimationClip", "_clipOverrides": [
              {"animationsSet": "Slap", "clipOldId": "Idle", "clipNew": "Skins/Cowgirl_Running"},
              {"animationsSet": "Action", "clipOldId": "Jolvo_Running", "clipNew": "Skins/Cowgirl_Running"},
              {"animationsSet": "Action", "clipOldId": "Jolvo_Running", "clipNew": "Skins/NoSuchClip"}]}])",
         AnimationsSet::Action,
         [](CharacterRigBonesReference& refs) {
             // Three entries test the choice. The first is for Slap and must be passed over, the
             // second matches Action and is used, and the third also matches but names a clip that
             // does not exist. Loading the third would log an error, which fails the row after its
             // check.
             auto* animator = refs.GetRigTransform()->GetGameObject().GetComponent<Engine::Animator>();
             auto controller = animator->RuntimeAnimatorController();
             ASSERT_NE(dynamic_cast<const Engine::AnimatorOverrideController*>(controller.get()), nullptr);
             EXPECT_EQ(controller->ResolveClip("Jolvo_Running")->Name(), "Cowgirl_Running");
             EXPECT_EQ(controller->ResolveClip("Idle")->Name(), "Idle")
                 << "the Slap entry is not for this set";
         }},
        {"clip override without an entry for the set", "Skin_Cowgirl",
         R"([{"kind": "CharacterSkinOverrideAnimationClip", "_clipOverrides": [
              {"animationsSet": "Action", "clipOldId": "Jolvo_Running", "clipNew": "Skins/Cowgirl_Running"}]}])",
         AnimationsSet::Meta,
         [](CharacterRigBonesReference& refs) {
             // With no entry for Meta the animator must keep the plain controller. The comparison
             // is by pointer, so even an override controller that changes no clip would fail, and
             // it relies on LoadController giving the same object for the same address.
             auto* animator = refs.GetRigTransform()->GetGameObject().GetComponent<Engine::Animator>();
             EXPECT_EQ(animator->RuntimeAnimatorController(),
                       Engine::AnimationAssets::LoadController("Characters/Meta"));
         }},
        {"steps run in their order", "Skin_Witch",
         R"([{"kind": "CharacterSkinSetActiveByNameChildren", "_name": "Rig_Skin_Witch", "_setActive": false},
             {"kind": "CharacterSkinActivateByName", "_name": "Root", "_setActive": true}])",
         AnimationsSet::Action,
         [](CharacterRigBonesReference& refs) {
             // The first step switches off the direct children of the rig, the hat and Root among
             // them, and the second switches Root back on. In the opposite order Root would end up
             // inactive.
             EXPECT_FALSE(refs.GetAnyTransform("Hat_Witch")->GetGameObject().ActiveSelf());
             EXPECT_TRUE(refs.GetAnyTransform("Root")->GetGameObject().ActiveSelf()) << "the later step wins";
         }},
    };
    // The row's index makes the skin id, Case0, Case1 and so on, so the loop below can find the
    // skin that belongs to a row. All of them share one catalogue.
    std::vector<std::string> skins;
    for (size_t i = 0; i < cases.size(); ++i)
        skins.push_back(Skin("Case" + std::to_string(i), cases[i].rig, cases[i].steps));
    auto catalogue = Catalogue(skins);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // Errors gather across the whole test, so they are cleared here to keep one row's error
        // from being counted against the next.
        errors.clear();
        auto& refs = Load(catalogue, "Case" + std::to_string(i), cases[i].set);
        ASSERT_NE(refs.GetRigTransform(), nullptr);
        cases[i].check(refs);
        // The message after << is evaluated when the expectation fails, and then the list has at
        // least one entry, so front() is not reached on an empty list.
        EXPECT_TRUE(errors.empty()) << errors.front();
        Engine::Object::DestroyImmediate(character);
    }
}

// The weight is a switch and not a ramp: it stays at 0 for 14 frames, becomes 1 on the 15th and
// remains there. This is why exact comparison of the floats works.
TEST_F(SkinExtraStepsTest, SecondaryMotionSteadiesInOverFifteenFrames) {
    auto catalogue =
        Catalogue({Skin("Springy", "Enemy_3", R"([{"kind": "CharacterSkinAddSpringBonesWithCollision",
        "_springBones": [{"boneName": "Tail02"}]}])")});
    auto& controller = MakeCharacter(catalogue);
    // Load() is not used here because it steps frames while it waits, and the count below must
    // start at the moment the chain is added.
    controller.SetSkin("Springy", true, true, 1.0f, {});  // the late steps run inside the call
    auto* chain = controller.RigInstance()->GetComponentInChildren<Engine::SecondaryMotionChain>();
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->Weight(), 0.0f);
    for (int frame = 1; frame <= 14; ++frame) {
        StepFrames(1);
        EXPECT_EQ(chain->Weight(), 0.0f) << "frame " << frame;
    }
    // The 15th frame since the chain was added.
    StepFrames(1);
    EXPECT_EQ(chain->Weight(), 1.0f);
    // Further frames must neither reset the weight nor push it past 1.
    StepFrames(3);
    EXPECT_EQ(chain->Weight(), 1.0f);
}

TEST_F(SkinExtraStepsTest, SkirtWavesAtFullAmplitudeOnlyWhenMoving) {
    struct Case {
        // Forward movement in units per second.
        float speed;
        // The share of the full amplitude and the full speed that is expected.
        float factor;
    };
    auto catalogue = Catalogue(
        {Skin("Skirted", "Skin_Witch",
              R"([{"kind": "CharacterSkinAddSkirtAmplitude", "_skirtRendererName": "Skirt_Witch"}])")});
    // The rows bracket the switch: 3 still counts as slow and gives half, while 4 gives the full
    // values. Each speed gets a fresh character, so nothing measured at the previous speed carries
    // over.
    for (const Case& c : std::vector<Case>{{0.0f, 0.5f}, {3.0f, 0.5f}, {4.0f, 1.0f}, {12.0f, 1.0f}}) {
        SCOPED_TRACE(c.speed);
        auto& refs = Load(catalogue, "Skirted");
        auto* waving = refs.GetRigTransform()->GetGameObject().GetComponent<SkirtWavingSpeedController>();
        ASSERT_NE(waving, nullptr);
        const float delta = 0.02f;
        // The character is moved by hand before each frame, and the frame lasts the same delta, so
        // distance divided by time is the row's speed. At speed 4 that is 0.08 units in 0.02
        // seconds. With a different delta in StepFrames the measured speed would be wrong.
        for (int frame = 0; frame < 10; ++frame) {
            character->GetTransform().SetPosition(character->GetTransform().Position() +
                                                  Engine::Vector3(0, 0, c.speed * delta));
            StepFrames(1, delta);
        }
        // The full values are 0.06 and 2.0. At speed 3 the factor 0.5 gives 0.03 and 1.0, at speed
        // 4 they are reached unchanged.
        EXPECT_NEAR(waving->skirtMaterial->GetFloat("_Amplitude"), 0.06f * c.factor, 1e-5f);
        EXPECT_NEAR(waving->skirtMaterial->GetFloat("_Speed"), 2.0f * c.factor, 1e-5f);
        Engine::Object::DestroyImmediate(character);
    }
}

// The material is read inside the completion callback and not after the wait, since a material
// assigned a frame too late would otherwise go unnoticed.
TEST_F(SkinExtraStepsTest, LoadedMaterialIsGivenBeforeTheChangeCompletesAndReused) {
    auto catalogue = Catalogue({Skin("Gold", "Skin_Police", R"([{"kind": "CharacterSkinAssignMaterial",
        "_rendererName": "Cap_Police", "_material": "Skins/Materials/Cap_Police_Gold"}])")});
    // Holding the materials by shared_ptr keeps the first one alive until the end, so equal
    // pointers mean one object and not an address that was used again.
    std::vector<std::shared_ptr<Engine::Material>> given;
    for (int i = 0; i < 2; ++i) {  // two characters, one skin
        auto& controller = MakeCharacter(catalogue);
        // Fetched before the change starts, because the callback needs this character's index and
        // `character` is replaced in the second pass.
        auto* refs = character->GetComponent<CharacterRigBonesReference>();
        bool done = false;
        controller.SetSkin("Gold", false, false, 1.0f, [&] {
            done = true;
            given.push_back(refs->GetRenderer("Cap_Police")->SharedMaterial());
        });
        ASSERT_TRUE(Driver().StepUntil([&] { return done; }, 30));
        EXPECT_EQ(given.back()->Name(), "Cap_Police_Gold");
    }
    // Both characters take the skin from one catalogue and so share the step that holds the
    // material. A load per character would give two objects with equal names.
    EXPECT_EQ(given[0], given[1]) << "loaded once per step, then reused";
}

// A step that cannot do its work must log why and still let its skin change complete, because the
// changes queued behind it wait for that.
TEST_F(SkinExtraStepsTest, FaultyStepEndsItselfAndTheQueueGoesOn) {
    struct Case {
        const char* name;
        const char* rig;
        std::string steps;
        // A part of the expected message, searched for in all errors logged during the row.
        const char* error;
    };
    // The rows cover objects that are missing, lists that are empty and assets that fail to load.
    // The tail step's data names no bone, yet its error names Tail01, the bone it looks for by
    // itself. Hips does exist, so that row must report the absent renderer and not an absent
    // object.
    const std::vector<Case> cases = {
        {"a missing renderer", "Skin_Witch",
         R"([{"kind": "CharacterSkinAssignMaterial", "_rendererName": "NoSuch", "_material": "Skins/Materials/Cap_Police_Gold"}])",
         "no object 'NoSuch'"},
        {"an empty material list", "Skin_Witch",
         R"([{"kind": "CharacterSkinAssignMaterials", "_rendererName": "Body_Skin_Witch", "_materials": []}])",
         "material list is empty"},
        {"a material that fails to load", "Skin_Witch",
         R"([{"kind": "CharacterSkinAssignMaterial", "_rendererName": "Hat_Witch", "_material": "Test/NotAMaterial"}])",
         "the material 'Test/NotAMaterial' could not be loaded"},
        {"one of several materials fails", "Skin_Witch",
         R"([{"kind": "CharacterSkinAssignMaterials", "_rendererName": "Body_Skin_Witch",
              "_materials": ["Skins/Materials/Cap_Police_Gold", "Test/NotAMaterial"]}])",
         "the material 'Test/NotAMaterial' could not be loaded"},
        {"a clip that fails to load", "Skin_Witch",
         R"([{"kind": "CharacterSkinOverrideAnimationClip", "_clipOverrides": [
              {"animationsSet": "Action", "clipOldId": "Idle", "clipNew": "Skins/NoSuchClip"}]}])",
         "the clip 'Skins/NoSuchClip' could not be loaded"},
        {"a missing bone", "Skin_Witch",
         R"([{"kind": "CharacterSkinAddSpringBonesWithCollision", "_springBones": [{"boneName": "Tail09"}]}])",
         "no object 'Tail09'"},
        {"a tail on a rig without one", "Skin_Witch",
         R"([{"kind": "CharacterSkinAddTailAdjust", "_curve": [[0, 0], [1, 1]]}])", "no object 'Tail01'"},
        {"a skirt sender that is not there", "Skin_Witch",
         R"([{"kind": "CharacterSkinAddSkirtBlendShape", "_name": "Skirt_Witch", "_sender": "Nope"}])",
         "no object 'Nope'"},
        {"an object without a skinned renderer", "Skin_Witch",
         R"([{"kind": "CharacterSkinAddSkirtAmplitude", "_skirtRendererName": "Hips"}])",
         "'Hips' has no skinned renderer"},
    };
    std::vector<std::string> skins;
    for (size_t i = 0; i < cases.size(); ++i)
        skins.push_back(Skin("Faulty" + std::to_string(i), cases[i].rig, cases[i].steps));
    auto catalogue = Catalogue(skins);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        errors.clear();
        const std::string id = "Faulty" + std::to_string(i);
        auto& controller = MakeCharacter(catalogue);
        bool faultyDone = false, nextDone = false;
        controller.SetSkin(id, false, false, 1.0f, [&] { faultyDone = true; });
        // Requested with no frame in between, so this change is queued while the faulty one is
        // still under way. A step that never reported its end would leave it waiting, and the wait
        // below would run out.
        controller.SetSkin("Skin_Nurse", false, false, 1.0f, [&] { nextDone = true; });  // waits behind it
        ASSERT_TRUE(Driver().StepUntil([&] { return nextDone; }, 30));
        // Checked on its own, because the second change finishing does not prove that the first
        // one's callback was called.
        EXPECT_TRUE(faultyDone) << "the skin change completes";
        EXPECT_TRUE(HasError("Skin '" + id + "'")) << "the error names the skin";
        EXPECT_TRUE(HasError(cases[i].error));
        // The faulty skin must not remain current or come back after the later change.
        EXPECT_EQ(controller.CurrentSkinId(), "Skin_Nurse");
        // Removes this row's rig before the next character is made, as MakeCharacter does not do
        // so.
        Engine::Object::DestroyImmediate(character);
    }
}

}  // namespace
