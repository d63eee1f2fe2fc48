// The body size: sizes to blend-shape weights through the skin's curves, the
// grow and shrink easings, the bounce on an unchanged size, an interrupted
// change, and the butt bones.
#include "runner/AssGrow2.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/anim/Mesh.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/assets/SettingsLoader.h"
#include "engine/core/Application.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TempDirectory.h"
#include "runner/skins/CharacterRigBonesReference.h"
#include "runner/skins/PlayerCharacterSkinSettings.h"

namespace {

using Engine::GameObject;

// Linear curves: size 2 per health from 0 at -3; thin 10 - health; both easings linear over [0, 1].
constexpr const char* SETTINGS = R"({
  "_scaleCurveDynamicGrow": {"keys": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
                                      {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]},
  "_scaleCurveDynamicThin": {"keys": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
                                      {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]},
  "_scaleCurveFinishDynamicGrow": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 1}]},
  "_assSizeAtHealth": {"keys": [{"time": -3, "value": 0, "inTangent": 2, "outTangent": 2},
                                {"time": 30, "value": 66, "inTangent": 2, "outTangent": 2}]},
  "_thinSizeAtHealth": {"keys": [{"time": -3, "value": 13, "inTangent": -1, "outTangent": -1},
                                 {"time": 30, "value": -20, "inTangent": -1, "outTangent": -1}]},
  "_thinSizeClamp": [0, 100], "_blendShapeMode": "%MODE%", "_controlAssRotation": true})";

// The expected weight, matching the _assSizeAtHealth keys above: Size(-3) is 0, Size(2) is 10 and
// Size(30) is 66.
float Size(float health) {
    return 2.0f * (health + 3.0f);
}

// Builds a real character with a rig, a two-shape mesh and settings read from a temporary file, so
// the tests check weights on the renderer rather than values inside AssGrow2.
class AssGrow2Test : public Engine::Testing::EngineTest {
protected:
    // Can be called more than once in a test: it rewrites the settings file, builds another
    // character and points the members at the new one. The file and the content path must be in
    // place before the skin text is loaded, because that text refers to the settings by path.
    void Load(const std::string& mode, float lockAss = 0.0f) {
        std::string text = SETTINGS;
        // The 6 is the length of the %MODE% placeholder.
        text.replace(text.find("%MODE%"), 6, mode);
        auto file = std::filesystem::path(_content.Path()) / "assets/Settings/AssGrow/Test.json";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
        Engine::Application::SetContentPath(_content.Path());
        ASSERT_TRUE(
            Engine::SettingsLoader::LoadText(
                R"({"_skinId": "Test", "_assGrowSettings": "Settings/AssGrow/Test", "_mainRendererName": "Body"})",
                "test skin", skin)
                .Loaded());

        character = GameObject::Create("Character");
        auto& refs = character->AddComponent<CharacterRigBonesReference>();
        auto* rig = GameObject::CreateChild("Rig", character->GetTransform());
        // The bones are siblings under the rig, so turning Hips later does not turn the upper legs
        // with it.
        for (const char* bone :
             {"Root", "Hips", "Spine", "UpLeg_L", "UpLeg_R", "Finger_b_00_R", "Ass_L", "Ass_R"})
            GameObject::CreateChild(bone, rig->GetTransform());
        auto mesh = std::make_shared<Engine::Mesh>();
        // The order of the two calls sets the indices: Thin is 0 and Size is 1, as the classic
        // mode expects. In Shape0 mode the size is written to index 0 despite that shape's name.
        mesh->AddBlendShape("Thin");
        mesh->AddBlendShape("Size");
        renderer = &GameObject::CreateChild("Body", rig->GetTransform())
                        ->AddComponent<Engine::SkinnedMeshRenderer>();
        renderer->SetSharedMesh(mesh);
        grow = &character->AddComponent<AssGrow2>();
        grow->SetRigBones(&refs);
        grow->SetLockAss(lockAss);
        // The test delivers the rig change by hand, to the bone references first, since AssGrow2
        // looks up its renderer and bones through them.
        refs.RigChanged(skin, rig->GetTransform());
        grow->RigChanged(skin, rig->GetTransform());
        StepFrame();  // the first frame: the previous size is -3
    }
    float Shape(int index) const { return renderer->GetBlendShapeWeight(index); }

    Engine::Testing::TempDirectory _content;
    PlayerCharacterSkinSettings skin;
    GameObject* character = nullptr;
    Engine::SkinnedMeshRenderer* renderer = nullptr;
    AssGrow2* grow = nullptr;
};

// Checks that a growth never steps backwards and takes the grow duration, and that a change
// without a direction skips the curve.
TEST_F(AssGrow2Test, AGrowthEasesToTheSizeOverTheGrowDurationAndNoneLandsAtOnce) {
    Load("Shape0");
    grow->Switch(2.0f, StateAssGrow::Up);
    EXPECT_FLOAT_EQ(Shape(0), 0.0f) << "nothing before the end of the frame";
    float elapsed = 0.0f, previous = 0.0f;
    // The one-second limit ends the loop if the shape never arrives, so a stuck ease fails the
    // checks below instead of hanging the test.
    while (Shape(0) < Size(2.0f) && elapsed < 1.0f) {
        StepFrame(0.05f);
        elapsed += 0.05f;
        EXPECT_GE(Shape(0), previous);
        previous = Shape(0);
    }
    EXPECT_FLOAT_EQ(Shape(0), Size(2.0f));
    // The margin of 0.051 allows one 0.05 s step more or fewer than expected.
    EXPECT_NEAR(elapsed, 0.25f, 0.051f) << "0.2 s of easing after the frame it started in";

    grow->Switch(5.0f, StateAssGrow::None);
    StepFrames(2, 0.05f);
    EXPECT_FLOAT_EQ(Shape(0), Size(5.0f)) << "no easing without a direction";
}

// Covers both bounce directions, then a change that arrives while another is still easing.
TEST_F(AssGrow2Test, AnUnchangedSizeBouncesFromNearbyAndANewChangeCompletesTheOldOne) {
    struct Case {
        float size;
        float bounceFrom;  // the health whose shape the bounce starts from
    };
    // Size 4 starts its bounce at 13 and returns to 14. Size -2 starts at 4 and returns to 2, so
    // there the bounce comes from above.
    for (const Case& c : {Case{4.0f, 3.5f}, Case{-2.0f, -1.0f}}) {
        SCOPED_TRACE(c.size);
        Load("Shape0");
        // The first Switch only records the size and lands it, so that the second one counts as
        // unchanged.
        grow->Switch(c.size, StateAssGrow::None);
        StepFrames(3);
        grow->Switch(c.size, StateAssGrow::Up);
        EXPECT_FLOAT_EQ(Shape(0), Size(c.bounceFrom)) << "set at once";
        StepSeconds(0.5f);
        EXPECT_FLOAT_EQ(Shape(0), Size(c.size)) << "eased back";
    }

    // Interrupted: the old target applies at once, then the new change eases from it.
    grow->Switch(6.0f, StateAssGrow::Up);
    StepFrames(2, 0.05f);
    // Makes sure the growth is still under way; if it had already landed, the next check would
    // pass without any interruption.
    ASSERT_LT(Shape(0), Size(6.0f));
    grow->Switch(0.0f, StateAssGrow::Down);
    // The weight is already 18, the old target, before another frame runs. The shrink then goes
    // from 18 to 6.
    EXPECT_FLOAT_EQ(Shape(0), Size(6.0f));
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Shape(0), Size(0.0f));
}

// Covers the two shapes easing side by side, the lower limit of the thinness, and the bone
// rotation that LateUpdate applies.
TEST_F(AssGrow2Test, TheClassicModeEasesSizeAndThinnessAndTheButtBonesFollowTheHips) {
    Load("ShapeClassic0_1", 0.5f);
    grow->Switch(3.0f, StateAssGrow::Up);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Shape(1), Size(3.0f));
    EXPECT_FLOAT_EQ(Shape(0), 7.0f) << "thinness 10 - health";
    // At health 20 the thin curve gives -10, which the range [0, 100] raises to 0.
    grow->Switch(20.0f, StateAssGrow::Up);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Shape(0), 0.0f) << "clamped to the thin range";

    auto* refs = character->GetComponent<CharacterRigBonesReference>();
    // The legs keep the identity rotation, so with a lock of 0.5 the right bone should end halfway
    // to the hips, at 45 degrees about y.
    refs->GetBoneTransform(CharacterBone::Hips)->SetRotation(Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // One frame is needed for LateUpdate to write the bones.
    StepFrame();
    const Engine::Quaternion expected = Engine::Quaternion::Lerp(
        Engine::Quaternion::Identity(), Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f), 0.5f);
    EXPECT_NEAR(Engine::Quaternion::Angle(refs->GetBoneTransform(CharacterBone::Ass_R)->Rotation(), expected),
                0.0f, 0.01f);
    // The left bone starts from the same identity leg but aims at the hips' rotation with the
    // extra half turn about x, so it needs its own expected value.
    const Engine::Quaternion expectedLeft = Engine::Quaternion::Lerp(
        Engine::Quaternion::Identity(),
        Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f) * Engine::Quaternion::Euler(180.0f, 0.0f, 0.0f), 0.5f);
    EXPECT_NEAR(
        Engine::Quaternion::Angle(refs->GetBoneTransform(CharacterBone::Ass_L)->Rotation(), expectedLeft),
        0.0f, 0.01f);
}

}  // namespace
