/*
 * Drives an animator frame by frame on the "Character" controller and checks the states, clip
 * times, events and warnings that result. The fixture loads the controller afresh for each test,
 * counts the events of two kinds and collects log lines from warning level up. Most timings are
 * sums of 0.05 s frames, so the frame counts are part of what is tested. Later tests build small
 * controllers from inline JSON, and the last two check how bad or missing content is reported.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {
// Twenty of these make one second, the length of the Run and Punch clips.
constexpr float FRAME = 0.05f;

// The rig root of a character: its animator and an event receiver that counts.
class AnimatorTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The content path must be set and the cache emptied before LoadController below, so that
        // the test does not get a controller cached under another path.
        if (const char* dir = std::getenv("JOLVO_CONTENT_DIR")) Application::SetContentPath(dir);
        AnimationAssets::ClearCache();
        // In place before the controller is loaded, so problems during loading are collected too.
        _sink = Log::AddSink([this](LogLevel level, std::string_view text) {
            if (level >= LogLevel::Warning) problems.emplace_back(text);
        });
        rig = GameObject::Create("Rig");
        animator = &rig->AddComponent<Animator>();
        controller = AnimationAssets::LoadController("Character");
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the
        // controller unchecked.
        ASSERT_TRUE(controller);
        animator->SetRuntimeAnimatorController(controller);
        auto& receiver = rig->AddComponent<AnimationEventReceiver>();
        receiver.Register("Step", [this] { ++steps; });
        // Stores the event's int, which tells the original Punch event (1) from that of its
        // replacement (2).
        receiver.Register("Punch", [this](const AnimationEvent& e) { punches.push_back(e.intParameter); });
    }
    void TearDown() override {
        // The sink captures this fixture and has to go before it does.
        Log::RemoveSink(_sink);
        EngineTest::TearDown();
    }

    GameObject* rig = nullptr;
    Animator* animator = nullptr;
    std::shared_ptr<const AnimatorController> controller;
    int steps = 0;
    std::vector<int> punches;
    std::vector<std::string> problems;

private:
    int _sink = 0;
};
}  // namespace

TEST_F(AnimatorTest, ATriggerMovesToTheNextStateAndTheClipNameFollows) {
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(animator->CurrentClipName(), "Idle");
    animator->SetTrigger("Run");
    EXPECT_TRUE(animator->GetTrigger("Run"));
    // The transition is tried at the end of the step, after Idle has advanced, and has no fade
    // here, so one frame is enough.
    StepFrame(FRAME);
    EXPECT_EQ(animator->CurrentStateName(), "Run");
    EXPECT_EQ(animator->CurrentClipName(), "Run");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Run"));
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle"));
    EXPECT_FALSE(animator->GetTrigger("Run")) << "a transition consumes its trigger";

    // A cross-fade of 0.25 s: the current state stays until it is over.
    animator->SetTrigger("Stop");
    // This frame only starts the fade, with nothing elapsed; the five frames further down add up
    // to its 0.25 s.
    StepFrame(FRAME);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(animator->CurrentStateName(), "Run");
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "Idle");
    ASSERT_EQ(animator->GetCurrentAnimatorClipInfo(0).size(), 1u);
    StepFrames(5, FRAME);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    // A trigger that no transition of the current state uses stays set.
    animator->SetTrigger("Stop");
    StepFrames(3, FRAME);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_TRUE(animator->GetTrigger("Stop"));
    animator->ResetTrigger("Stop");
    EXPECT_FALSE(animator->GetTrigger("Stop"));
}

TEST_F(AnimatorTest, ConditionsBoolsAndExitTimes) {
    animator->SetTrigger("Punch");
    // The transition is not taken, so the trigger stays set. That is why raising Hit_Num alone is
    // enough for the next frame.
    StepFrame(FRAME);
    EXPECT_EQ(animator->CurrentStateName(), "Idle") << "Hit_Num must be above 0 too";
    animator->SetInteger("Hit_Num", 1);
    StepFrame(FRAME);
    EXPECT_EQ(animator->CurrentStateName(), "Punch");
    // Punch was entered at the end of the previous frame with time 0, so these 19 frames are its
    // whole playing time.
    StepFrames(19, FRAME);  // 0.95 s of the 1 s clip
    EXPECT_EQ(animator->CurrentStateName(), "Punch");
    // One frame completes the second and four make up the fade, which leaves one to spare.
    StepFrames(6, FRAME);  // exit time, then a 0.2 s fade
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    animator->Play("Run");
    animator->SetBool("IsSlide", true);
    StepFrames(3, FRAME);
    EXPECT_EQ(animator->CurrentStateName(), "Slide");
    // A bool is not consumed by the transition it allowed, so it has to be lowered by hand before
    // the way back opens.
    animator->SetBool("IsSlide", false);
    StepFrames(3, FRAME);
    EXPECT_EQ(animator->CurrentStateName(), "Run");
}

TEST_F(AnimatorTest, EventReachesItsReceiverOncePerPassAlsoWhenAFrameJumpsOverIt) {
    animator->Play("Run");
    // Play starts at 0 without using up a frame, so seven frames give 0.35 s, just short of the
    // event at 0.4 s.
    StepFrames(7, FRAME);  // 0.35 s
    EXPECT_EQ(steps, 0);
    // The end of a step belongs to it, so reaching 0.40 s fires the event; the next step starts
    // there and leaves it out.
    StepFrame(FRAME);  // 0.40 s
    EXPECT_EQ(steps, 1);
    StepFrames(11, FRAME);  // 0.95 s
    EXPECT_EQ(steps, 1);
    StepFrames(10, FRAME);  // 1.45 s: second pass
    EXPECT_EQ(steps, 2);

    // One frame from 0.3 s to 0.6 s jumps over 0.4 s.
    animator->Play("Run", 0, 0.3f);
    steps = 0;
    StepFrame(0.3f);
    EXPECT_EQ(steps, 1);
    // One step of 3 s (from 0.6 s) passes 1.4, 2.4 and 3.4 s of playback (the clip loops).
    steps = 0;
    // Called directly, so no frame passes and Time has no part in it.
    animator->Step(3.0f);
    EXPECT_EQ(steps, 3);

    // A clip that does not loop fires once, however long it stays at its end.
    animator->SetInteger("Hit_Num", 1);
    animator->Play("Punch");
    animator->Step(0.39f);
    EXPECT_TRUE(punches.empty());
    // From 0.39 to 0.41 s, across the event at 0.4 s.
    animator->Step(0.02f);
    EXPECT_EQ(punches, std::vector<int>{1});
    // The playback range is cut to 0.41 to 1 s, with no event in it. Transitions come after
    // events, so Punch cannot leave before this is decided.
    animator->Step(5.0f);
    EXPECT_EQ(punches, std::vector<int>{1});
}

TEST_F(AnimatorTest, SpeedEnabledFlagAndSpeedParameter) {
    animator->Play("Run");
    animator->SetSpeed(2.0f);
    // 0.2 s at speed 2 gives 0.4 s of playback, which also reaches the event at 0.4 s.
    StepFrames(4, FRAME);  // 0.2 s at double speed
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4f);
    EXPECT_EQ(steps, 1);
    animator->SetSpeed(1.0f);
    animator->SetFloat("AnimSpeed", 0.5f);
    // Now 0.2 s at 1 times 0.5 adds only 0.1 s, from 0.4 to 0.5.
    StepFrames(4, FRAME);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);

    animator->SetEnabled(false);
    StepFrames(10, FRAME);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    // No frame runs between enabling the animator and deactivating its object, so the time is
    // still 0.5 and the inactive object alone must hold it.
    animator->SetEnabled(true);
    rig->SetActive(false);
    StepFrames(10, FRAME);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, PlayAndCrossFadeAtANormalisedTime) {
    animator->Play("Run", -1, 0.5f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    animator->Play("Run");  // already playing: keeps its time
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    // Zero is an explicit time, unlike the negative default, and restarts the playing state.
    animator->Play("Run", 0, 0.0f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1e-5f);

    // The duration is measured on Run, the start on Idle: the next state begins at three quarters
    // of its own clip.
    animator->CrossFade("Idle", 0.25f, -1, 0.75f);  // a quarter of Run's 1 s
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_NEAR(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.75f, 1e-5f);
    // CrossFade starts the fade at once, without a frame for a transition, so five frames cover
    // the 0.25 s.
    StepFrames(5, FRAME);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    // Idle went on playing during the fade and keeps that time when it takes over.
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);

    // No duration means a cut: Run is current without a frame in between.
    animator->CrossFadeInFixedTime("Run", 0.0f);
    EXPECT_EQ(animator->CurrentStateName(), "Run");
    animator->Play("Nowhere");
    // The second request for the same missing state stays silent, hence one problem in all.
    animator->Play("Nowhere");
    EXPECT_EQ(animator->CurrentStateName(), "Run");
    EXPECT_EQ(problems.size(), 1u);
}

TEST_F(AnimatorTest, UnknownTriggersAndParametersAreIgnoredWithOneWarningPerName) {
    animator->SetTrigger("Fly");
    animator->SetTrigger("Fly");
    animator->SetFloat("Wings", 2.0f);
    animator->SetFloat("Wings", 3.0f);
    animator->SetInteger("Run", 3);  // a trigger, not an int
    // Reading an unknown float asks under the same name and kind as the writes, so it adds no
    // warning.
    EXPECT_EQ(animator->GetFloat("Wings"), 0.0f);
    StepFrames(2, FRAME);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    // One each for Fly, Wings and Run, in the order of first use, which the indices below rely on.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("'Fly'"), std::string::npos);
    EXPECT_NE(problems[1].find("'Wings'"), std::string::npos);
    EXPECT_NE(problems[2].find("'Run'"), std::string::npos);
}

TEST_F(AnimatorTest, AnOverrideReplacesAClipAndItsLength) {
    auto strong = AnimationAssets::LoadClip("PunchStrong");
    ASSERT_TRUE(strong);
    auto overrides = std::make_shared<AnimatorOverrideController>(controller);
    overrides->SetOverride("Punch", strong);
    overrides->SetOverride("Kick", strong);  // not a clip of the controller: one warning
    // Not the number of replacements made: one was set, one refused, and 4 is expected.
    EXPECT_EQ(overrides->OverridesCount(), 4);
    animator->SetRuntimeAnimatorController(overrides);
    EXPECT_EQ(problems.size(), 1u);

    animator->SetInteger("Hit_Num", 1);
    animator->Play("Punch");
    EXPECT_EQ(animator->CurrentClipName(), "PunchStrong");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 2.0f);
    // 1 s of a 2 s clip is 0.5. With the original length Punch would be at its end here.
    StepFrames(20, FRAME);  // 1 s: the original clip would have ended
    EXPECT_EQ(animator->CurrentStateName(), "Punch");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    EXPECT_TRUE(punches.empty());
    // At 1.25 s the replacement's event has fired; its int is 2, and the original's 1 never shows
    // up.
    StepFrames(5, FRAME);
    EXPECT_EQ(punches, std::vector<int>{2});  // the replacement's own event
    // Reaches 2.25 s in total, enough for the 2 s clip and the fade of 0.2 s.
    StepFrames(20, FRAME);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    // A null clip takes the replacement away. The animator is not told; it finds out through the
    // clip revision at the next lookup.
    overrides->SetOverride("Punch", nullptr);
    animator->Play("Punch");
    EXPECT_EQ(animator->CurrentClipName(), "Punch");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.0f);

    // Another base for the override in use: the animator restarts on it at its next step.
    overrides->SetBaseController(AnimatorController::FromJson(
        nlohmann::json::parse(R"({"layers": [{"states": [{"name": "Sit"}]}]})"), "inline"));
    // Gives up the references held by the test and the cache, so that the animator's own must keep
    // the old machine alive for the check below.
    controller.reset();
    AnimationAssets::ClearCache();
    EXPECT_EQ(animator->CurrentStateName(), "Punch");  // the old machine is still alive
    StepFrame(FRAME);
    EXPECT_EQ(animator->CurrentStateName(), "Sit");
}

TEST_F(AnimatorTest, SwappingTheControllerRestartsAtTheEntryStateWithDefaults) {
    animator->SetTrigger("Run");
    animator->SetFloat("AnimSpeed", 3.0f);
    StepFrame(FRAME);
    // Has a parameter of the same name with default 1, so a value of 3 carried over from the old
    // controller would show.
    auto other = AnimatorController::FromJson(nlohmann::json::parse(R"({
        "parameters": [{"name": "AnimSpeed", "type": "float", "default": 1}],
        "clips": [{"name": "Sit", "length": 1, "loop": true}],
        "layers": [{"name": "Base", "states": [{"name": "Sit", "clip": "Sit"}]},
                   {"name": "Face", "weight": 0.5, "states": [{"name": "Blink"}]}]})"),
                                              "inline");
    animator->SetRuntimeAnimatorController(other);
    EXPECT_EQ(animator->CurrentStateName(), "Sit");
    EXPECT_EQ(animator->GetFloat("AnimSpeed"), 1.0f);
    EXPECT_EQ(animator->LayerCount(), 2);
    EXPECT_EQ(animator->GetLayerIndex("Face"), 1);
    // The weight from the asset applies to layers above the base.
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.5f);
    EXPECT_EQ(animator->CurrentStateName(1), "Blink");
    // Blink has no clip, which gives an empty name and not an error.
    EXPECT_EQ(animator->CurrentClipName(1), "");
    // With no controller the trigger is merely unknown and the step returns early; both must get
    // by without a machine.
    animator->SetRuntimeAnimatorController(nullptr);
    animator->SetTrigger("Run");
    StepFrame(FRAME);
    EXPECT_EQ(animator->CurrentStateName(), "");
}

TEST_F(AnimatorTest, TraceKindAnimIsOffUntilAskedFor) {
    animator->SetTrigger("Run");
    StepFrame(FRAME);
    // Both the trigger and the change to Run would have written a line.
    EXPECT_TRUE(Driver().TraceOf("anim").empty());
    EXPECT_FALSE(Trace::Wants("anim"));
    Trace::SetKindEnabled("anim", true);
    animator->SetTrigger("Stop");
    // One frame to start the fade and five to finish it. The state line is written when the fade
    // starts, and its end writes none, so two lines remain.
    StepFrames(6, FRAME);
    auto lines = Driver().TraceOf("anim");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "trigger");
    EXPECT_EQ(lines[0]["name"], "Stop");
    EXPECT_EQ(lines[0]["object"], "Rig");
    EXPECT_EQ(lines[1]["event"], "state");
    EXPECT_EQ(lines[1]["state"], "Idle");
    EXPECT_EQ(lines[1]["clip"], "Idle");
}

TEST_F(AnimatorTest, AReceiverThatDestroysTheRigEndsTheStep) {
    // Hides the fixture's counter of the same name; the handler below captures this one.
    int steps = 0;
    rig->GetComponent<AnimationEventReceiver>()->Register("Step", [this, &steps] {
        ++steps;
        // Destroys the animator in the middle of its own event delivery, so FireEvents must report
        // it and Step must return without touching a member.
        Object::DestroyImmediate(rig);
    });
    // The plain rig pointer dangles after the destruction; this reference can still be asked.
    Ref<GameObject> alive(rig);
    animator->Play("Run");
    // The event comes in the eighth frame; the other twelve run with the rig gone.
    StepFrames(20, FRAME);
    EXPECT_EQ(steps, 1) << "no event after the rig is gone";
    EXPECT_FALSE(alive);
}

TEST(AnimatorControllerTest, BadContentIsAClearError) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each case pairs a document with a piece of the message it must cause. The last two have an
    // empty layer list as well but expect another error, so parameters and clips have to be
    // checked before the layers.
    const Case cases[] = {
        {R"({"layers": []})", "no layer"},
        {R"({"layers": [{"states": [{"name": "A", "clip": "Missing"}]}]})", "unknown clip 'Missing'"},
        {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"to": "B"}]}]})", "unknown state 'B'"},
        {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"to": "A", "conditions": [{"parameter": "X"}]}]}]})",
         "unknown parameter 'X'"},
        {R"({"parameters": [{"name": "X", "type": "float"}], "layers": [{"states": [{"name": "A"}], "transitions": [{"to": "A", "conditions": [{"parameter": "X"}]}]}]})",
         "does not fit"},
        {R"({"parameters": [{"name": "X", "type": "colour"}], "layers": []})", "unknown parameter type"},
        {R"({"clips": [{"name": "A", "length": "long"}], "layers": []})", "field 'length'"},
    };
    for (const auto& c : cases) {
        try {
            AnimatorController::FromJson(nlohmann::json::parse(c.json), "content/anim/Bad.json");
            // Not fatal, so the remaining cases still run after one is wrongly accepted.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const std::runtime_error& e) {
            std::string what = e.what();
            // The message has to name the source passed to FromJson, not only the problem.
            EXPECT_NE(what.find("content/anim/Bad.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
}

TEST(AnimationAssetsTest, AMissingOrDamagedFileLogsAnErrorAndGivesNull) {
    Testing::FrameDriver driver;
    std::string dir = ::testing::TempDir() + "/jolvo_anim_assets";
    std::filesystem::create_directories(dir + "/anim");
    { std::ofstream(dir + "/anim/Broken.json") << "{\"layers\": ["; }
    // From here on loading looks in the temporary directory, and the emptied cache cannot answer
    // in its place.
    Application::SetContentPath(dir);
    AnimationAssets::ClearCache();
    std::vector<std::string> errors;
    int sink = Log::AddSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    // The order of the two loads fixes which error is errors[0] and which errors[1].
    EXPECT_EQ(AnimationAssets::LoadController("Broken"), nullptr);
    EXPECT_EQ(AnimationAssets::LoadController("Absent"), nullptr);
    // The sink holds a reference to the local errors vector and must not outlive it.
    Log::RemoveSink(sink);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Broken.json is not valid JSON"), std::string::npos);
    EXPECT_NE(errors[1].find("Absent.json cannot be opened"), std::string::npos);
}
