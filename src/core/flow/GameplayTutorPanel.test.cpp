// The idle hint: it fades in once the finger has been off the screen for the
// idle time, fades out while it is down, can be forced on by the hub, and is
// off for the rest of the level from the finish on.
#include "core/flow/GameplayTutorPanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/flow/GameEvents.h"
#include "core/saves/Saves.h"
#include "core/saves/SavesTestStore.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

using Modules::Saves::Saves;

// Builds one hint object per call to Build and drives it with simulated frames and touches. The
// show and hide fades are shorter than the 0.3 seconds the tests step before they read the alpha.
class GameplayTutorPanelTest : public Modules::Saves::SavesTestStore {
protected:
    void Build() {
        auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>("TutorIdle");
        group = &go->AddComponent<Engine::CanvasGroup>();
        // Starts transparent to match the panel's initial hidden flag; HideTutor does nothing
        // while that flag is false, so it would not clear a visible group.
        group->SetAlpha(0.0f);
        tutor = &go->AddComponent<GameplayTutorPanel>();
        tutor->_canvasGroup = group;
        tutor->_idleTimeToShow = 2.0f;
        tutor->_fadeInDuration = 0.25f;
        tutor->_fadeOutDuration = 0.25f;
        // Lets Start run, so the deadline is set, the save is read and the event subscriptions
        // exist before a test invokes anything.
        StepFrame();
    }
    void FingerDown() { Engine::Input::PointerDown(0, {540.0f, 600.0f}); }
    void FingerUp() { Engine::Input::PointerUp(0); }

    Engine::CanvasGroup* group = nullptr;
    GameplayTutorPanel* tutor = nullptr;
};

TEST_F(GameplayTutorPanelTest, TheHintShowsAfterTheIdleTimeAndHidesWhileTheFingerIsDown) {
    Build();
    FingerDown();
    StepSeconds(3.0f);
    EXPECT_FALSE(tutor->IsShown());
    FingerUp();
    // The deadline was last moved while the finger was down, so 1.9 of the 2.0 seconds is still
    // short of it and the next 0.2 seconds cross it.
    StepSeconds(1.9f);
    EXPECT_FALSE(tutor->IsShown()) << "not before the idle time";
    StepSeconds(0.2f);
    EXPECT_TRUE(tutor->IsShown());
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    FingerDown();
    StepSeconds(0.3f);
    EXPECT_FALSE(tutor->IsShown());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    FingerUp();
    StepSeconds(1.9f);
    EXPECT_FALSE(tutor->IsShown()) << "the wait starts again when the finger lifts";
}

TEST_F(GameplayTutorPanelTest, AForcedHintStaysUntilTheHubHidesIt) {
    struct Case {
        const char* what;
        std::function<void()> setUp;
    };
    // Each setUp runs before Build because Start reads the save once. The second case shows that a
    // forced hint wins over the blocker, which Update tests later.
    const std::vector<Case> cases = {
        {"shown idle", [] {}},
        {"switched off by the save", [] { Saves::ValueTutorOnIdle().SetValue("tutor_hide"); }},
    };
    for (const Case& c : cases) {
        c.setUp();
        Build();
        FingerDown();
        GameEvents::OnTutorShow.Invoke();
        StepSeconds(3.0f);
        EXPECT_TRUE(tutor->IsShown()) << c.what;
        EXPECT_FLOAT_EQ(group->Alpha(), 1.0f) << c.what;
        GameEvents::OnTutorHide.Invoke();
        // No frame is stepped here: the flag drops inside the event call, while the fade still has
        // to run.
        EXPECT_FALSE(tutor->IsShown()) << c.what;
        FingerUp();
        // Removes the panel and steps a frame before the next pass, so an old panel does not
        // answer the next case's events.
        Engine::Object::Destroy(&tutor->GetGameObject());
        StepFrame();
    }
}

TEST_F(GameplayTutorPanelTest, NoIdleHintWithTheSavedSwitchOrAfterTheFinish) {
    struct Case {
        const char* what;
        std::function<void()> before, after;
    };
    // The first case leaves "tutor_hide" in the save, so the second writes another value;
    // otherwise the blocker would already be set and the finish event would prove nothing. The
    // third case relies on that same value.
    const std::vector<Case> cases = {
        {"tutor_hide", [] { Saves::ValueTutorOnIdle().SetValue("tutor_hide"); }, [] {}},
        {"finish taps", [] { Saves::ValueTutorOnIdle().SetValue("tutor_show"); },
         [] { GameEvents::OnFinishTapStart.Invoke(); }},
        {"finish", [] {}, [] { GameEvents::OnFinishGame.Invoke(); }},
    };
    for (const Case& c : cases) {
        c.before();
        Build();
        // Runs after Build, since the finish events reach the panel only through the subscriptions
        // made in Start.
        c.after();
        StepSeconds(5.0f);
        EXPECT_FALSE(tutor->IsShown()) << c.what;
        Engine::Object::Destroy(&tutor->GetGameObject());
        StepFrame();
    }
}

TEST_F(GameplayTutorPanelTest, ShowsAndHidesWriteWidgetLines) {
    Build();
    StepSeconds(2.5f);
    FingerDown();
    StepFrame();
    std::vector<bool> shown;
    for (const auto& line : Driver().TraceOf("hud")) {
        EXPECT_EQ(line["widget"], "TutorIdle");
        shown.push_back(line["shown"].get<bool>());
    }
    // About thirty frames or more pass in these steps, yet just two lines are expected, because
    // repeated show and hide calls return before FadeTo writes one.
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
}

}  // namespace
