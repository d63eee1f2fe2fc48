/*
 * Drives the zone from the saved tutorial step: Start picks the locked or open look, sets the
 * hint, and then follows both the step and the unlock event. UnlockMiniGame does not show the hint
 * itself; it saves the step, and the step's subscription turns the hint on.
 */
#include "duels/MiniGameZone.h"

#include "core/saves/Saves.h"
#include "gym/LocationEvents.h"
#include "runner/AnimationState.h"
#include "services/EventsMetaTutorial.h"

using Modules::Saves::Saves;

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* go = object.Get()) go->SetActive(active);
}

}  // namespace

void MiniGameZone::Start() {
    const int step = Saves::BuildTutorialMiniGame().Value();
    if (step <= 1) {
        SetActive(_unlockFX, false);
        SetActive(_clozeZone, true);
        SetActive(_activeeZone, false);
    } else {
        // A zone found open on start is switched over without the opening animation, effect or
        // step report.
        UnlockMiniGame(false);
    }
    ShowTutorialHint(step == STEP_HINT);
    _stepChanged = Saves::BuildTutorialMiniGame().OnChanged.Subscribe(
        [this](int value) { ShowTutorialHint(value == STEP_HINT); });
    _unlock = LocationEvents::OnUnlockMiniGame.Subscribe([this](bool isPlayFX) { UnlockMiniGame(isPlayFX); });
}

void MiniGameZone::UnlockMiniGame(bool isPlayFX) {
    if (isPlayFX) {
        if (Engine::Animator* animator = _activeAnimator.Get())
            animator->SetTrigger(Engine::EnumValueName(AnimationState::Open));
        SetActive(_unlockFX, true);
    }
    SetActive(_clozeZone, false);
    SetActive(_activeeZone, true);
    if (!isPlayFX) return;
    EventsMetaTutorial::ReportStepComplete(EventsMetaTutorial::STEP8_GO_TO_MINI_GAMES);
    // Steps 0 and 1 move up to 2; a step of 2 or more is left alone, so a repeated unlock cannot
    // bring the hint back.
    if (Saves::BuildTutorialMiniGame().Value() < STEP_HINT)
        Saves::BuildTutorialMiniGame().SetValue(STEP_HINT);
}

void MiniGameZone::ShowTutorialHint(bool show) {
    SetActive(_tutorialFinger, show);
    SetActive(_tutorialFx, show);
}
