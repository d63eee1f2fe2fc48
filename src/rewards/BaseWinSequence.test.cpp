/*
 * Plays step lists through real components and steps the clock by hand to see when each step lets
 * the list go on. A counting step placed after the step under test tells whether the list has
 * moved past it: zero runs while it waits, one once it has ended. The fixture gives every test a
 * fresh target object carrying a canvas group, an image and a text for the steps to change.
 * Further tests cover parallel plays, stopping, missing references, a stopped clock, replay on
 * enabling and scene loading.
 */
#include "rewards/BaseWinSequence.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/saves/SavesTestStore.h"
#include "effects/BaseSequence.h"
#include "effects/DestroySceneObject.h"
#include "effects/FadeAlphaCanvasGroup.h"
#include "effects/FadeAlphaUiImage.h"
#include "effects/FadeTextColor.h"
#include "effects/LoadScene.h"
#include "effects/LoadSceneAsync.h"
#include "effects/SetActiveObject.h"
#include "effects/ShowPrivacyPolicy.h"
#include "effects/UnLoadSceneAsync.h"
#include "effects/WaitForSecond.h"
#include "effects/WaitOneFrame.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMesh.h"
#include "rewards/WaitForSecondFloat.h"

namespace {

using Engine::GameObject;

// A step that counts its runs: it shows whether the list got past the step
// before it.
class Mark : public ISequence {
public:
    int runs = 0;
    void Init() override {}
    Engine::Routine Do() override {
        // Nothing here suspends, so the count goes up the moment the list reaches this step,
        // within the same call when no earlier step waited.
        ++runs;
        co_return;
    }
};

// What the steps work on.
struct World {
    GameObject* target = nullptr;
    // Kept beside the raw pointer because a Ref turns false once its object is destroyed, which
    // the destroy case checks; the raw pointer could not tell.
    Engine::Ref<GameObject> targetRef;
    Engine::CanvasGroup* group = nullptr;
    Engine::Image* image = nullptr;
    Engine::TextMesh* text = nullptr;
};

// Rebuilds the target for each test, and also for each table row where a test calls TearDown and
// SetUp itself.
class SequenceTest : public Modules::Saves::SavesTestStore {
protected:
    World _world;

    void SetUp() override {
        SavesTestStore::SetUp();
        _world.target = GameObject::Create("Target");
        _world.targetRef = _world.target;
        _world.group = &_world.target->AddComponent<Engine::CanvasGroup>();
        _world.image = &_world.target->AddComponent<Engine::Image>();
        // The channels all differ, so a fade that wrote to the wrong one, or reset the colour,
        // would show in the checks.
        _world.image->SetColor(Engine::Color(0.2f, 0.3f, 0.4f, 1.0f));
        _world.text = &_world.target->AddComponent<Engine::TextMesh>();
        _world.text->SetColor(Engine::Color(0.5f, 0.6f, 0.7f, 1.0f));
    }

    // Each call makes a new object, so a test that needs the same screen twice must keep the
    // reference.
    static BaseWinSequence& Screen() { return GameObject::Create("Screen")->AddComponent<BaseWinSequence>(); }
};

// Builds any of the three fades from one set of arguments.
template <class Fade, class Target>
std::shared_ptr<ISequence> MakeFade(Target* target, float start, float end, float time) {
    auto fade = std::make_shared<Fade>();
    // The target field has a different name in each fade type, so the choice must be made at
    // compile time. A type that is neither of the first two is taken to have a _text field.
    if constexpr (std::is_same_v<Fade, FadeAlphaCanvasGroup>)
        fade->_canvasGroups = target;
    else if constexpr (std::is_same_v<Fade, FadeAlphaUiImage>)
        fade->_image = target;
    else
        fade->_text = target;
    fade->_start = start;
    fade->_end = end;
    fade->_time = time;
    return fade;
}

// One row of the step table: how to build the step, when to look at it, and what to expect of the
// world then. A null check means only the timing is tested.
struct StepCase {
    const char* name;
    std::function<std::shared_ptr<ISequence>(World&)> make;
    float midway;  // seconds after the start at which the step still runs (0: none)
    float done;    // seconds after the start by which it has ended
    std::function<void(World&, bool ended)> check;
};

// Runs each row as a list of two, the step and then a mark. The 2-second wait, for example, must
// still hold the mark back at 1.9 s and must have released it by 2.1 s.
TEST_F(SequenceTest, EachStepKindRunsAndTheListWaitsForIt) {
    const std::vector<StepCase> cases = {
        {"FadeAlphaCanvasGroup",
         [](World& w) { return MakeFade<FadeAlphaCanvasGroup>(w.group, 0.0f, 1.0f, 1.0f); }, 0.5f, 1.1f,
         [](World& w, bool ended) { EXPECT_NEAR(w.group->Alpha(), ended ? 1.0f : 0.5f, 0.05f); }},
        {"FadeAlphaUiImage", [](World& w) { return MakeFade<FadeAlphaUiImage>(w.image, 1.0f, 0.0f, 1.0f); },
         0.5f, 1.1f,
         [](World& w, bool ended) {
             // The fade runs from 1 down to 0 over one second, so half a second in the alpha is
             // about 0.5; the tolerance of 0.05 absorbs the frame steps.
             const auto colour = w.image->GetColor();
             EXPECT_FLOAT_EQ(colour.g, 0.3f);  // the colour stays, only its alpha fades
             EXPECT_NEAR(colour.a, ended ? 0.0f : 0.5f, 0.05f);
         }},
        {"FadeTextColor", [](World& w) { return MakeFade<FadeTextColor>(w.text, 0.0f, 0.8f, 0.0f); }, 0.0f,
         0.1f,
         [](World& w, bool) {
             // A fade of no time shows its end on the first frame.
             EXPECT_FLOAT_EQ(w.text->GetColor().a, 0.8f);
             // The blue channel still has its value from SetUp, so this fade too touches alpha
             // alone.
             EXPECT_FLOAT_EQ(w.text->GetColor().b, 0.7f);
         }},
        {"SetActiveObject",
         [](World& w) {
             auto step = std::make_shared<SetActiveObject>();
             step->_objects = {w.target};
             step->_setActive = false;
             return step;
         },
         0.0f, 0.1f, [](World& w, bool) { EXPECT_FALSE(w.target->ActiveSelf()); }},
        {"DestroySceneObject",
         [](World& w) {
             auto step = std::make_shared<DestroySceneObject>();
             step->_object = w.target;
             return step;
         },
         0.0f, 0.1f, [](World& w, bool) { EXPECT_FALSE(w.targetRef); }},
        {"WaitForSecond 2",
         [](World&) {
             auto step = std::make_shared<WaitForSecond>();
             step->_time = 2;
             return step;
         },
         1.9f, 2.1f, nullptr},
        {"WaitForSecond 0",
         [](World&) {
             auto step = std::make_shared<WaitForSecond>();
             step->_time = 0;
             return step;
         },
         0.0f, 0.05f, nullptr},
        {"WaitForSecondFloat",
         [](World&) {
             auto step = std::make_shared<Trosmel::WaitForSecondFloat>();
             step->_time = 0.75f;
             return step;
         },
         0.7f, 0.8f, nullptr},
        {"WaitOneFrame", [](World&) { return std::make_shared<WaitOneFrame>(); }, 0.0f, 0.05f, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& screen = Screen();
        auto mark = std::make_shared<Mark>();
        screen._sequences = {c.make(_world), mark};
        StepFrame();
        screen.ToInitUsual();
        // Rows with a midway of 0 end too soon to be caught running, so they are checked only at
        // the end.
        if (c.midway > 0.0f) {
            StepSeconds(c.midway);
            EXPECT_EQ(mark->runs, 0);
            if (c.check) c.check(_world, false);
        }
        // Steps only the remainder, so the total since the start is c.done: 0.5 s and then 0.6 s
        // make 1.1 s for the one-second fades.
        StepSeconds(c.done - c.midway);
        EXPECT_EQ(mark->runs, 1);
        if (c.check) c.check(_world, true);
        // Some rows deactivate or destroy the target, so the world is rebuilt before the next one.
        // The last SetUp is matched by the TearDown that the test framework runs after the body.
        TearDown();
        SetUp();
    }
}

// The privacy step passes once the policy counts as accepted: its own saved
// value, the kit's consent answer, or the kit having started.
TEST_F(SequenceTest, ShowPrivacyPolicyWaitsForAnAnswer) {
    // Each entry gives one kind of answer by itself, to show that either is enough without the
    // other.
    const std::vector<std::pair<const char*, std::function<void()>>> answers = {
        {"PrivacyPolicy", [] { Modules::Saves::Saves::PrivacyPolicy().SetValue(1); }},
        {"OrvantGDPR", [] { Engine::PlayerPrefs::SetInt(ShowPrivacyPolicy::KIT_CONSENT_KEY, 1); }},
    };
    for (const auto& [name, answer] : answers) {
        SCOPED_TRACE(name);
        // Both values are cleared first, so the step starts unanswered and only this row's answer
        // can release it.
        Modules::Saves::Saves::PrivacyPolicy().SetValue(0);
        Engine::PlayerPrefs::SetInt(ShowPrivacyPolicy::KIT_CONSENT_KEY, 0);
        auto& screen = Screen();
        auto mark = std::make_shared<Mark>();
        screen._sequences = {std::make_shared<ShowPrivacyPolicy>(), mark};
        screen.ToInitUsual();
        // A full second without an answer shows that the step does not simply run out within that
        // time.
        StepSeconds(1.0f);
        EXPECT_EQ(mark->runs, 0);
        answer();
        // The answer is given while the step is already waiting, so the step has to look again on
        // a later frame rather than only at its start.
        StepFrames(2);
        EXPECT_EQ(mark->runs, 1);
        TearDown();
        SetUp();
    }
}

TEST_F(SequenceTest, EachListPlaysOnItsOwnAndStopsTogether) {
    auto& screen = Screen();
    auto usual = std::make_shared<Mark>(), gift = std::make_shared<Mark>(), boss = std::make_shared<Mark>(),
         disable = std::make_shared<Mark>();
    screen._sequences = {usual};
    screen._sequencesGift = {gift};
    screen._sequencesRewardComplete = {boss};
    screen._sequencesDisable = {disable};
    screen.ToInitUsual();
    screen.ToInitUsual();  // a second start plays the list again, in parallel
    screen.ToInitGift();
    screen.ToCompleteRewardBoss();
    screen.ToDisableWinPanel();
    // No frame has been stepped yet: a coroutine runs up to its first suspension inside the start
    // call, and marks never suspend. Both usual plays share one mark, hence the 2.
    EXPECT_EQ(std::vector<int>({usual->runs, gift->runs, boss->runs, disable->runs}),
              std::vector<int>({2, 1, 1, 1}));

    // Stopping ends every play mid-step, and so does deactivating the object.
    for (bool deactivate : {false, true}) {
        // The wait keeps its default length. The check depends on that being longer than the 0.2 s
        // stepped before the stop; otherwise the mark would already have run.
        auto wait = std::make_shared<Trosmel::WaitForSecondFloat>();
        auto after = std::make_shared<Mark>();
        screen._sequences = {wait, after};
        screen.GetGameObject().SetActive(true);
        screen.ToInitUsual();
        StepSeconds(0.2f);
        if (deactivate)
            screen.GetGameObject().SetActive(false);
        else
            screen.ToStopRoutine();
        // Gives a play that had survived the stop time to finish its wait and reach the mark.
        StepSeconds(1.0f);
        EXPECT_EQ(after->runs, 0) << deactivate;
    }
}

TEST_F(SequenceTest, AMissingReferenceEndsTheListAtThatStep) {
    auto& screen = Screen();
    auto mark = std::make_shared<Mark>();
    // This fade has no canvas group. The list must end there instead of skipping to the mark, so a
    // reference left unset in a scene also cuts off the steps after it.
    screen._sequences = {std::make_shared<FadeAlphaCanvasGroup>(), mark};
    screen.ToInitUsual();
    StepSeconds(1.0f);
    EXPECT_EQ(mark->runs, 0);
    screen._sequences = {};
    screen.ToInitUsual();  // an empty list ends at once
    StepFrame();
}

TEST_F(SequenceTest, WaitsAndFadesStandStillAtTimeScaleZero) {
    auto& screen = Screen();
    auto afterFade = std::make_shared<Mark>(), afterFrame = std::make_shared<Mark>();
    // The two lists play side by side to contrast a step that counts time with one that counts
    // frames.
    screen._sequences = {MakeFade<FadeAlphaCanvasGroup>(_world.group, 0.0f, 1.0f, 0.5f), afterFade};
    screen._sequencesGift = {std::make_shared<WaitOneFrame>(), afterFrame};
    Engine::Time::SetTimeScale(0.0f);
    StepFrame();
    screen.ToInitUsual();
    screen.ToInitGift();
    StepSeconds(1.0f);
    EXPECT_EQ(afterFade->runs, 0);
    // The fade has written its start value of 0 but has not moved from it.
    EXPECT_FLOAT_EQ(_world.group->Alpha(), 0.0f);
    // Waiting for a frame does not depend on the time scale, so this list goes on while the other
    // stands still.
    EXPECT_EQ(afterFrame->runs, 1);
    Engine::Time::SetTimeScale(1.0f);
    // The fade resumes where it stood, and 0.6 s covers its whole 0.5 s.
    StepSeconds(0.6f);
    EXPECT_EQ(afterFade->runs, 1);
}

// A plain sequence plays its list on every enabling, from the first step.
TEST_F(SequenceTest, ABaseSequencePlaysOnEachEnabling) {
    auto* go = GameObject::Create("Sequence");
    // Deactivated before the component is added, so that the first enabling comes only after the
    // list is filled.
    go->SetActive(false);
    auto& sequence = go->AddComponent<BaseSequence>();
    auto first = std::make_shared<Mark>();
    auto wait = std::make_shared<Trosmel::WaitForSecondFloat>();
    auto last = std::make_shared<Mark>();
    sequence._sequences = {first, wait, last};
    go->SetActive(true);
    StepSeconds(0.2f);
    // Cuts the first play short inside its wait; enabling again starts over with the first step
    // and does not resume the wait.
    go->SetActive(false);
    go->SetActive(true);
    StepSeconds(1.0f);
    // The first mark ran in both plays, the last one only in the second, since the first play
    // never got past the wait.
    EXPECT_EQ(first->runs, 2);
    EXPECT_EQ(last->runs, 1);
}

// The scene steps, played from an object kept across loads: an additive load
// is waited for, a single load and an unload are not.
TEST_F(SequenceTest, SceneStepsLoadAndUnload) {
    Engine::SceneManager::Register(41, "Extra",
                                   [](Engine::Scene& scene) { GameObject::Create("Extra", &scene); });
    // The screen lives in the persistent scene because the single load below removes the other
    // scenes, and a screen in one of them would take its coroutine with it.
    auto& screen = GameObject::Create("Screen", &Engine::SceneManager::PersistentScene())
                       ->AddComponent<BaseWinSequence>();
    auto load = std::make_shared<LoadSceneAsync>();
    load->_scene = "Extra";
    auto loaded = std::make_shared<Mark>();
    auto unload = std::make_shared<UnLoadSceneAsync>();
    unload->_scene = "Extra";
    auto unloaded = std::make_shared<Mark>();
    screen._sequences = {load, loaded, unload, unloaded};
    screen.ToInitUsual();
    // Still zero right after the start, as the list is held until the load has finished.
    EXPECT_EQ(loaded->runs, 0);
    StepFrames(3);
    EXPECT_EQ(loaded->runs, 1);
    EXPECT_TRUE(load->_asyncOperation && load->_asyncOperation->IsDone());
    StepFrames(3);
    EXPECT_EQ(unloaded->runs, 1);
    // The list does not wait for the unload, so the mark alone would not prove it; the scene
    // lookup does.
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Extra"), nullptr);

    auto single = std::make_shared<LoadScene>();
    single->_scene = "Extra";
    auto after = std::make_shared<Mark>();
    screen._sequences = {single, after};
    screen.ToInitUsual();
    StepFrames(3);
    EXPECT_EQ(after->runs, 1);
    ASSERT_NE(Engine::SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->Name(), "Extra");
    // The single load leaves "Extra" as the one counted scene; the persistent scene that holds the
    // screen is not part of the count.
    EXPECT_EQ(Engine::SceneManager::SceneCount(), 1);
}

}  // namespace
