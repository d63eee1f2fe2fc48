/*
 * Runs skin changes frame by frame and checks what a character shows, which callbacks run and what
 * its listeners hear. The tests make a character, ask for skins through SetSkin, step frames and
 * then compare recorded calls, logged errors and traces. Broken rigs, a catalogue built from text,
 * components that destroy or measure the rig and a step that counts frames bring about the
 * failures and delays. The step kind and the selected skin are set through static calls, so the
 * tests that use them put them back at the end.
 */
#include "runner/skins/CharacterSkinController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/SettingsLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "engine/testing/EngineTest.h"
#include "runner/skins/SelectedSkin.h"
#include "runner/skins/SkinLoadingTest.h"
#include "runner/skins/SkinRigTemplates.h"

namespace {

using Engine::GameObject;
using Engine::Transform;

// Each case makes its requests within one frame on a fresh character, then compares the callbacks
// run, the rigs given and the id left at the end. A request dropped from the queue adds nothing to
// either list.
TEST_F(SkinControllerTest, QueueRules) {
    struct Case {
        const char* name;
        const char* before;                 // loaded first ("" for none)
        std::vector<std::string> requests;  // made in one frame
        bool immediate;
        std::vector<std::string> completed;  // callbacks run, in order
        std::vector<std::string> rigs;       // rigs given, in order, after `before`
        const char* finalId;
    };
    // In the first case Skin_Nurse starts at once and the other two wait; when it ends, CheckQueue
    // drops Skin_Police and starts Skin_Witch. Immediate mode gives the same lists because the end
    // of a change still waits for a later frame. In the last case the callback belongs to the
    // request "Nope", while the rig and the final id are those of the catalogue's first skin.
    const std::vector<Case> cases = {
        {"three in flight: the second is dropped, the third follows the first",
         "",
         {"Skin_Nurse", "Skin_Police", "Skin_Witch"},
         false,
         {"Skin_Nurse", "Skin_Witch"},
         {"Skin_Nurse", "Skin_Witch"},
         "Skin_Witch"},
        {"the same in immediate mode",
         "",
         {"Skin_Nurse", "Skin_Police", "Skin_Witch"},
         true,
         {"Skin_Nurse", "Skin_Witch"},
         {"Skin_Nurse", "Skin_Witch"},
         "Skin_Witch"},
        {"the current skin again", "Skin_Nurse", {"Skin_Nurse"}, false, {}, {}, "Skin_Nurse"},
        {"the skin in flight asked again is dropped when it completes",
         "",
         {"Skin_Police", "Skin_Police"},
         false,
         {"Skin_Police"},
         {"Skin_Police"},
         "Skin_Police"},
        {"another skin while one is in flight",
         "",
         {"Skin_Police", "Skin_Nurse"},
         false,
         {"Skin_Police", "Skin_Nurse"},
         {"Skin_Police", "Skin_Nurse"},
         "Skin_Nurse"},
        {"an unknown id loads the first skin",
         "",
         {"Nope"},
         false,
         {"Nope"},
         {"Skin_Default"},
         "Skin_Default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        auto& controller = MakeCharacter();
        std::vector<std::string> calls;
        character->AddComponent<RecordingListener>(&calls);
        if (*c.before) {
            controller.SetSkin(c.before, true, true, 1.0f, {});
            ASSERT_TRUE(Driver().StepUntil([&] { return Idle(controller); }, 30));
        }
        // The rig of the skin loaded first was recorded too; without this it would head the list
        // of rigs.
        calls.clear();
        std::vector<std::string> completed;
        for (auto& id : c.requests)
            controller.SetSkin(id, c.immediate, c.immediate, 1.0f,
                               [&completed, id] { completed.push_back(id); });
        EXPECT_TRUE(completed.empty()) << "a change never completes inside SetSkin";
        ASSERT_TRUE(Driver().StepUntil([&] { return Idle(controller); }, 60));
        // A few more frames would bring out a callback that runs after the queue is empty.
        StepFrames(3);
        EXPECT_EQ(completed, c.completed);
        std::vector<std::string> rigs;
        // The prefix "Character:RigChanged:" has 21 characters, so substr(21) leaves the skin id.
        for (auto& call : calls)
            if (call.rfind("Character:RigChanged:", 0) == 0) rigs.push_back(call.substr(21));
        EXPECT_EQ(rigs, c.rigs);
        EXPECT_EQ(controller.CurrentSkinId(), c.finalId);
        EXPECT_EQ(rigParent->GetTransform().ChildCount(), 1) << "exactly one rig under the parent";
        // The error is expected exactly when the case's name contains "unknown", so renaming that
        // case changes what is checked.
        EXPECT_EQ(HasError("Skin not found. Id: Nope"),
                  std::string(c.name).find("unknown") != std::string::npos);
        Engine::Object::DestroyImmediate(character);
    }
}

TEST_F(SkinControllerTest, ListenersAreToldInHierarchyOrderWithRigDestroyedOnlyOnLaterChanges) {
    std::vector<std::string> calls;
    auto& controller = MakeCharacter();
    // Character(a) > Model > b > c (inactive); Character > d. Model holds the rig.
    auto* b = GameObject::CreateChild("b", rigParent->GetTransform());
    auto* c = GameObject::CreateChild("c", b->GetTransform());
    auto* d = GameObject::CreateChild("d", character->GetTransform());
    // All four listeners write to one list, so its order is the order in which the controller
    // calls them.
    character->AddComponent<RecordingListener>(&calls);
    b->AddComponent<RecordingListener>(&calls);
    c->AddComponent<RecordingListener>(&calls);
    d->AddComponent<RecordingListener>(&calls);
    c->SetActive(false);

    controller.SetSkin("Skin_Nurse", false, false, 1.0f, {});
    ASSERT_TRUE(Driver().StepUntil([&] { return Idle(controller); }, 30));
    // Each event reaches all four listeners before the next event begins: 3 events times 4
    // listeners make 12 calls. No RigDestroyed comes, since there was no rig before.
    const std::vector<std::string> first = {"Character:RigChanged:Skin_Nurse",
                                            "b:RigChanged:Skin_Nurse",
                                            "c:RigChanged:Skin_Nurse",
                                            "d:RigChanged:Skin_Nurse",
                                            "Character:AnimatorChanged:ok",
                                            "b:AnimatorChanged:ok",
                                            "c:AnimatorChanged:ok",
                                            "d:AnimatorChanged:ok",
                                            "Character:SkinChanged",
                                            "b:SkinChanged",
                                            "c:SkinChanged",
                                            "d:SkinChanged"};
    EXPECT_EQ(calls, first);

    // A listener added later (here under the new rig's parent) is never told.
    auto* late = GameObject::CreateChild("late", character->GetTransform());
    late->AddComponent<RecordingListener>(&calls);
    calls.clear();
    controller.SetSkin("Skin_Witch", false, false, 1.0f, {});
    ASSERT_TRUE(Driver().StepUntil([&] { return Idle(controller); }, 30));
    // Four listeners now hear four events each, which makes 16 calls; the late one would make it
    // 20.
    ASSERT_EQ(calls.size(), 16u);
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 5),
              (std::vector<std::string>{"Character:RigDestroyed", "b:RigDestroyed", "c:RigDestroyed",
                                        "d:RigDestroyed", "Character:RigChanged:Skin_Witch"}));
    for (auto& call : calls) EXPECT_EQ(call.rfind("late:", 0), std::string::npos);
}

// Looks at the index through Enemy_3, which has each CharacterBone, then changes to a skin with
// fewer indexed bones to see that entries of the first rig are gone.
TEST_F(SkinControllerTest, LoadedRigIsIndexedByNameBoneAndRenderer) {
    auto& controller = MakeCharacter();
    auto* refs = character->GetComponent<CharacterRigBonesReference>();
    controller.SetSkin("Enemy_3", false, false, 0.5f, {});
    ASSERT_TRUE(Driver().StepUntil([&] { return Idle(controller); }, 30));

    Transform* rig = refs->GetRigTransform();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig, &controller.RigInstance()->GetTransform());
    EXPECT_EQ(rig->Parent(), &rigParent->GetTransform());
    EXPECT_FLOAT_EQ(rig->LocalScale().x, 1.2f * 0.5f) << "RigScale times the request's scale";
    for (auto& [name, bone] : EnumNames(CharacterBone{})) {
        ASSERT_NE(refs->GetBoneTransform(bone), nullptr) << name;
        EXPECT_EQ(refs->GetBoneTransform(bone)->GetGameObject().Name(), name);
    }
    EXPECT_EQ(refs->GetAnyTransform("Spine1")->GetGameObject().Name(), "Spine1");
    EXPECT_EQ(refs->GetAnyTransform("Rig_Enemy_3"), rig) << "the root is indexed too";
    EXPECT_EQ(refs->GetAnyTransform("NoSuchBone"), nullptr);
    EXPECT_TRUE(HasError("NoSuchBone"));
    auto* main = refs->GetMainRenderer();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->BlendShapeCount(), 2);
    // The entry in the map tells a renderer that was looked for and not found from one that was
    // not asked for yet.
    EXPECT_EQ(refs->GetRenderer("Hips"), nullptr) << "an object without a renderer is cached as none";
    EXPECT_EQ(refs->renderers.count("Hips"), 1u);
    EXPECT_NE(rig->GetGameObject().GetComponent<Engine::Animator>()->RuntimeAnimatorController(), nullptr);

    // Skin_Default does not control the butt bones: they are not indexed, the old rig's entries are gone.
    controller.SetSkin("Skin_Default", false, false, 1.0f, {});
    ASSERT_TRUE(Driver().StepUntil([&] { return Idle(controller); }, 30));
    EXPECT_EQ(refs->GetBoneTransform(CharacterBone::Ass_L), nullptr);
    EXPECT_NE(refs->GetBoneTransform(CharacterBone::Hips), nullptr);
    // The maps are read directly: GetAnyTransform would log an error for the missing name, and
    // GetRenderer would put an entry back.
    EXPECT_EQ(refs->allReferences.count("Rig_Enemy_3"), 0u);
    EXPECT_EQ(refs->renderers.count("Hips"), 0u);
}

// Rigs made in code that break the rules, and a catalogue that points at them.
void RegisterBrokenRigs() {
    // The rig has a Root and no bones under it; the bone reported missing is Hips.
    Engine::Templates::Register("Test/MissingBone", [](Engine::Scene& s) {
        auto* root = GameObject::Create("Rig_Broken", &s);
        GameObject::CreateChild("Root", root->GetTransform());
        return root;
    });
    Engine::Templates::Register("Test/DuplicateName", [](Engine::Scene& s) {
        auto* root = GameObject::Create("Rig_Twice", &s);
        auto& r = GameObject::CreateChild("Root", root->GetTransform())->GetTransform();
        // The other bones are there so that the second Hips is what the check reports, rather than
        // a missing bone.
        for (const char* n : {"Hips", "Spine", "UpLeg_L", "UpLeg_R", "Finger_b_00_R", "Hips"})
            GameObject::CreateChild(n, r);
        return root;
    });
    Engine::Templates::Register("Test/Vanishing",
                                [](Engine::Scene& s) { return GameObject::Create("X", &s); });
}

// Two skins given by address, two empty entries and four skins written inline that fail in
// different ways. Skin_Default comes first, so it is the one an unknown id would get. NoController
// has a working rig and a controller address that does not load, so it fails after the rig swap.
std::shared_ptr<PlayerCharactersAllSkinsSettings> TestCatalogue() {
    auto catalogue = std::make_shared<PlayerCharactersAllSkinsSettings>();
    const char* text = R"({"_allSkins": [
        "Skins/Skin_Default", "Skins/Skin_Nurse", null, "",
        {"_skinId": "BadBone", "_characterRig": "Test/MissingBone", "_characterAnimatorAction": "Characters/Action"},
        {"_skinId": "BadName", "_characterRig": "Test/DuplicateName", "_characterAnimatorAction": "Characters/Action"},
        {"_skinId": "NoRig", "_characterRig": "Test/Vanishing", "_characterAnimatorAction": "Characters/Action"},
        {"_skinId": "NoController", "_characterRig": "Skins/Rigs/Skin_Police", "_mainRendererName": "Body_Skin_Police",
         "_characterAnimatorAction": "Characters/NoSuchController"}]})";
    auto report = Engine::SettingsLoader::LoadText(text, "test catalogue", *catalogue);
    EXPECT_TRUE(report.Loaded());
    return catalogue;
}

// Fails a change at the rig check, at instantiation and at the controller, the latter two in both
// loading modes, and then asks for a good skin. The failed request's callback must stay silent and
// the good one must load.
TEST_F(SkinControllerTest, FailedChangeIsSkippedAndTheNextRequestLoads) {
    RegisterBrokenRigs();
    auto catalogue = TestCatalogue();
    ASSERT_EQ(catalogue->AllSkins().size(), 6u) << "empty entries are removed";
    Engine::Templates::Unregister("Test/Vanishing");  // its instantiation now fails

    struct Case {
        const char* bad;
        bool immediate;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"BadBone", false, "missing bone 'Hips'"},
        {"BadName", false, "duplicate object name 'Hips'"},
        {"NoRig", false, "could not be instantiated"},
        {"NoRig", true, "could not be instantiated"},
        {"NoController", false, "Characters/NoSuchController"},
        {"NoController", true, "Characters/NoSuchController"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bad) + (c.immediate ? " immediate" : ""));
        errors.clear();
        auto& controller = MakeCharacter(catalogue);
        std::vector<std::string> calls;
        character->AddComponent<RecordingListener>(&calls);
        controller.SetSkin("Skin_Default", true, true, 1.0f, {});
        ASSERT_TRUE(Driver().StepUntil([&] { return Idle(controller); }, 30));
        bool badDone = false, goodDone = false;
        controller.SetSkin(c.bad, c.immediate, c.immediate, 1.0f, [&] { badDone = true; });
        // Still the current skin while the bad change fails: asking for it again must not be dropped.
        ASSERT_TRUE(Driver().StepUntil([&] { return Idle(controller); }, 30));
        controller.SetSkin("Skin_Nurse", false, false, 1.0f, [&] { goodDone = true; });
        ASSERT_TRUE(Driver().StepUntil([&] { return Idle(controller); }, 30));
        EXPECT_FALSE(badDone);
        EXPECT_TRUE(goodDone);
        EXPECT_EQ(controller.CurrentSkinId(), "Skin_Nurse");
        EXPECT_TRUE(HasError(c.bad)) << "the error names the skin";
        EXPECT_TRUE(HasError(c.error));
        auto trace = Driver().TraceOf("skin");
        ASSERT_FALSE(trace.empty());
        EXPECT_EQ(trace.back()["event"], "completed");
        EXPECT_EQ(trace.back()["skin"], "Skin_Nurse");
        // The trace ends with failed for the bad skin, then started and completed for Skin_Nurse,
        // so the failure is third from the end.
        EXPECT_EQ(trace[trace.size() - 3]["event"], "failed");
        EXPECT_EQ(trace[trace.size() - 3]["skin"], c.bad);
        Driver().ClearTrace();
        // After NoController the new rig stays in place until Skin_Nurse replaces it, and after
        // the other failures the rig of Skin_Default does; either way one is left.
        EXPECT_EQ(rigParent->GetTransform().ChildCount(), 1);
        Engine::Object::DestroyImmediate(character);
    }
}

TEST_F(SkinControllerTest, BadRequestWhileAnotherWaitsGoesOnWithTheWaitingOne) {
    RegisterBrokenRigs();
    auto& controller = MakeCharacter(TestCatalogue());
    bool goodDone = false;
    controller.SetSkin("BadBone", false, false, 1.0f, {});
    // The first request is still loading its rig, so this one waits; FailRequest pops the first
    // and starts this one through CheckQueue.
    controller.SetSkin("Skin_Nurse", false, false, 1.0f, [&] { goodDone = true; });
    ASSERT_TRUE(Driver().StepUntil([&] { return Idle(controller); }, 30));
    EXPECT_TRUE(goodDone);
    EXPECT_EQ(controller.CurrentSkinId(), "Skin_Nurse");
}

TEST_F(SkinControllerTest, RigTakenAwayByAListenerEndsTheChangeAndTheNextOneLoads) {
    struct Breaker : Engine::Component, ITriggeredBySkinChange {
        int left = 1;
        void RigDestroyed() override {}
        void RigChanged(const PlayerCharacterSkinSettings&, Transform& rig) override {
            // The counter is 1 for the first rig and 0 for the second, so just the first is
            // destroyed and the waiting request can succeed.
            if (left-- > 0) Engine::Object::DestroyImmediate(&rig.GetGameObject());
        }
        void AnimatorChanged(const PlayerCharacterSkinSettings&, Engine::Animator&) override {}
        void SkinChanged() override {}
    };
    auto& controller = MakeCharacter();
    character->AddComponent<Breaker>();
    bool first = false, second = false;
    controller.SetSkin("Skin_Nurse", false, false, 1.0f, [&] { first = true; });
    controller.SetSkin("Skin_Witch", false, false, 1.0f, [&] { second = true; });
    ASSERT_TRUE(Driver().StepUntil([&] { return Idle(controller); }, 30));
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(controller.CurrentSkinId(), "Skin_Witch");
    EXPECT_TRUE(HasError("Skin_Nurse"));
    auto* refs = character->GetComponent<CharacterRigBonesReference>();
    ASSERT_NE(refs->GetBoneTransform(CharacterBone::Hips), nullptr) << "the new rig is indexed";
    EXPECT_EQ(refs->GetRigTransform(), &controller.RigInstance()->GetTransform());
    EXPECT_FALSE(HasError("not found in the rig"));
}

TEST_F(SkinControllerTest, EmptyCatalogueEndsEveryRequest) {
    auto& controller = MakeCharacter(std::make_shared<PlayerCharactersAllSkinsSettings>());
    bool done = false;
    controller.SetSkin("Skin_Default", false, false, 1.0f, [&] { done = true; });
    // With no skin to fall back on, the request fails inside SetSkin, before any frame passes, and
    // no current skin is set.
    EXPECT_EQ(controller.QueueLength(), 0u);
    StepFrames(3);
    EXPECT_FALSE(done);
    EXPECT_TRUE(HasError("Skin_Default"));
    EXPECT_EQ(controller.CurrentSkinId(), "");
}

TEST_F(SkinControllerTest, HiddenRigStaysAtZeroScaleUntilTheSkinIsComplete) {
    auto& controller = MakeCharacter();
    controller.SetHideLoadingWithZeroScale(true);
    std::vector<float> scaleAtRigChanged;
    struct ScaleProbe : Engine::Component, ITriggeredBySkinChange {
        std::vector<float>* seen;
        explicit ScaleProbe(std::vector<float>* s) : seen(s) {}
        void RigDestroyed() override {}
        void RigChanged(const PlayerCharacterSkinSettings&, Transform& rig) override {
            seen->push_back(rig.LocalScale().x);
        }
        void AnimatorChanged(const PlayerCharacterSkinSettings&, Engine::Animator&) override {}
        void SkinChanged() override {}
    };
    character->AddComponent<ScaleProbe>(&scaleAtRigChanged);
    controller.SetSkin("Enemy_1", false, false, 2.0f, {});
    ASSERT_TRUE(Driver().StepUntil([&] { return Idle(controller); }, 30));
    // One rig came, and its scale was 0 when the listener saw it. The final 2.4 is 1.2 times the
    // request's 2.0, set once the steps have ended.
    EXPECT_EQ(scaleAtRigChanged, std::vector<float>{0.0f});
    EXPECT_FLOAT_EQ(controller.RigInstance()->GetTransform().LocalScale().y, 2.4f);
}

// A step that records its calls and stays running for a number of frames after Do.
class CountingStep : public CharacterSkinDoAdditionalAction {
public:
    // Steps are made by a factory without arguments, so the list is reached through a static
    // pointer. It must be set before a change to a skin with this step, since LoadRequiredAssets
    // and Do write to it.
    static inline std::vector<std::string>* calls = nullptr;
    bool AfterAnimator() const override { return _afterAnimator; }
    void Do(CharacterRigBonesReference& refs, AnimationsSet set) override {
        calls->push_back(_label + ":Do:" + std::string(refs.GetRigTransform() ? "rig" : "none") + ":" +
                         Engine::EnumName(set));
        _framesLeft = _runningFrames;
    }
    void LoadRequiredAssets() override { calls->push_back(_label + ":Load"); }
    // Each question uses up one frame of the count, so this relies on being asked once a frame, as
    // DoExtraStepsFinalize does. The count is mutable because asking is const.
    bool Running() const override {
        if (_framesLeft <= 0) return false;
        --_framesLeft;
        return true;
    }
    void DeclareFields(Engine::SettingsFields& f) override {
        ENGINE_SETTINGS_FIELD(f, _label);
        ENGINE_SETTINGS_FIELD(f, _afterAnimator);
        ENGINE_SETTINGS_FIELD(f, _runningFrames);
    }

private:
    std::string _label;
    bool _afterAnimator = false;
    int _runningFrames = 0;
    mutable int _framesLeft = 0;
};

TEST_F(SkinControllerTest, ExtraStepsRunInOrderAndARunningStepDelaysTheEnd) {
    std::vector<std::string> calls;
    CountingStep::calls = &calls;
    // The kind has to be known before the text is loaded, because the steps are made from their
    // kinds then.
    CharacterSkinDoAdditionalAction::RegisterKind("CountingStep",
                                                  [] { return std::make_shared<CountingStep>(); });
    auto catalogue = std::make_shared<PlayerCharactersAllSkinsSettings>();
    // The late step stands before the early one, so the order of Do must come from _afterAnimator
    // and not from the list. The unknown kind is left out with an error, and 2 steps remain.
    auto report = Engine::SettingsLoader::LoadText(R"({"_allSkins": [{"_skinId": "Stepped",
        "_characterRig": "Skins/Rigs/Skin_Nurse", "_characterAnimatorSlap": "Characters/Slap",
        "_extraSteps": [{"kind": "CountingStep", "_label": "late", "_afterAnimator": true, "_runningFrames": 5},
                        {"kind": "NoSuchKind"},
                        {"kind": "CountingStep", "_label": "early"}]}]})",
                                                   "stepped", *catalogue);
    ASSERT_TRUE(report.Loaded());
    ASSERT_EQ(catalogue->AllSkins().front()->ExtraSteps().size(), 2u);
    EXPECT_TRUE(HasError("unknown extra step kind 'NoSuchKind'"));

    auto& controller = MakeCharacter(catalogue);
    controller.SetAnimationsSet(AnimationsSet::Slap);
    character->AddComponent<RecordingListener>(&calls);
    bool done = false;
    controller.SetSkin("Stepped", true, true, 1.0f, [&] { done = true; });
    // With both loads immediate all this happens inside SetSkin, with no frame stepped. Assets are
    // requested in list order before the rig exists; then the early step runs between RigChanged
    // and AnimatorChanged and the late one after both.
    EXPECT_EQ(calls, (std::vector<std::string>{"late:Load", "early:Load", "Character:RigChanged:Stepped",
                                               "early:Do:rig:Slap", "Character:AnimatorChanged:ok",
                                               "late:Do:rig:Slap"}));
    // The closing task first asks on the next frame: the count of 5 answers yes on frames 1 to 5,
    // and the no comes on frame 6.
    StepFrames(5);
    EXPECT_FALSE(done) << "the late step still runs";
    EXPECT_EQ(calls.back(), "late:Do:rig:Slap");
    ASSERT_TRUE(Driver().StepUntil([&] { return done; }, 10));
    EXPECT_EQ(calls.back(), "Character:SkinChanged");

    // The rig destroyed while the late step runs: the change ends silently and
    // the waiting request stays until the next SetSkin.
    Engine::Object::DestroyImmediate(controller.RigInstance());
    calls.clear();
    done = false;
    // Asking for "Stepped" would be dropped, as it is still the current skin although its rig is
    // gone; the unknown id differs from it and leads to the same skin.
    controller.SetSkin("Other", false, false, 1.0f, [&] { done = true; });  // unknown: the first skin again
    EXPECT_EQ(controller.QueueLength(), 1u);
    // The rig must go after the late step's Do and while its count still runs, so that the task is
    // waiting when the rig disappears.
    ASSERT_TRUE(Driver().StepUntil([&] { return !calls.empty() && calls.back() == "late:Do:rig:Slap"; }, 10));
    Engine::Object::DestroyImmediate(controller.RigInstance());
    StepFrames(10);
    EXPECT_FALSE(done);
    EXPECT_EQ(controller.QueueLength(), 0u);
    for (auto& call : calls) EXPECT_NE(call, "Character:SkinChanged");
    CharacterSkinDoAdditionalAction::UnregisterKind("CountingStep");
}

// The rig would arrive for a controller that is gone; the Ref in the callback is empty by then, so
// RigLoaded is not called.
TEST_F(SkinControllerTest, CharacterDestroyedWhileItsRigIsBeingMadeIgnoresTheRig) {
    auto& controller = MakeCharacter();
    bool done = false;
    controller.SetSkin("Skin_Nurse", false, false, 1.0f, [&] { done = true; });
    Engine::Object::DestroyImmediate(character);
    StepFrames(5);
    EXPECT_FALSE(done);
}

TEST_F(SkinControllerTest, AutomaticSelectionFollowsTheSelectedSkin) {
    SelectedSkin::Set("Skin_Police");
    auto& controller = MakeCharacter();
    // Start reads this flag, so it is set before the first frame is stepped.
    controller.SetSelectPlayerSkinAutomatically(true);
    ASSERT_TRUE(Driver().StepUntil(
        [&] { return controller.CurrentSkinId() == "Skin_Police" && Idle(controller); }, 30));
    SelectedSkin::Set("Skin_Witch");
    ASSERT_TRUE(Driver().StepUntil(
        [&] { return controller.CurrentSkinId() == "Skin_Witch" && Idle(controller); }, 30));
    // OnDestroy ends the subscription; its handler holds a bare pointer to the controller, so the
    // Set below must not reach it.
    Engine::Object::DestroyImmediate(character);
    SelectedSkin::Set("Skin_Nurse");  // no call reaches the destroyed controller
    SelectedSkin::Reset();
}

}  // namespace
