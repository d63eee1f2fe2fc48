/*
 * Update settles the hint each frame in a fixed order: a forced hint first, then the blocker, then
 * the finger and the idle deadline. Events only flip flags or force a show or hide, and every
 * change of visibility passes through ShowTutor and HideTutor, whose shared flag makes repeated
 * calls do nothing, so a fade starts only when the state really changes.
 */
#include "core/flow/GameplayTutorPanel.h"

#include "core/flow/GameEvents.h"
#include "core/saves/Saves.h"
#include "core/ui/HudTrace.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

void GameplayTutorPanel::Start() {
    if (Modules::Saves::Saves::ValueTutorOnIdle().Value() == "tutor_hide") _idleTutorBlocker = true;
    // The deadline starts at zero, so without this the first Update could show the hint with no
    // idle wait.
    PostponeTutorShow();
    _subscriptions += GameEvents::OnTutorShow.Subscribe([this] { ShowForcedTutor(); });
    _subscriptions += GameEvents::OnTutorHide.Subscribe([this] { HideForcedTutor(); });
    _subscriptions += GameEvents::OnFinishTapStart.Subscribe([this] { DisableUpdateLogic(); });
    _subscriptions += GameEvents::OnFinishGame.Subscribe([this] { DisableUpdateLogic(); });
}

void GameplayTutorPanel::OnDestroy() {
    _subscriptions.Clear();
}

void GameplayTutorPanel::PostponeTutorShow() {
    _timeShowTutor = Engine::Time::GameTime() + _idleTimeToShow;
}

void GameplayTutorPanel::Update() {
    if (_tutorOverride) {
        // Keeps pushing the deadline while forced, so after HideForcedTutor a full idle wait
        // follows instead of an immediate new show.
        PostponeTutorShow();
        return;
    }
    if (_idleTutorBlocker) {
        HideTutor();
        return;
    }
    if (Engine::Input::GetMouseButton(0)) {
        PostponeTutorShow();
        HideTutor();
    } else if (Engine::Time::GameTime() > _timeShowTutor) {
        ShowTutor();
    }
}

void GameplayTutorPanel::ShowForcedTutor() {
    _tutorOverride = true;
    ShowTutor();
}

void GameplayTutorPanel::HideForcedTutor() {
    _tutorOverride = false;
    HideTutor();
}

void GameplayTutorPanel::ShowTutor() {
    if (_tutorEnabled) return;
    _tutorEnabled = true;
    FadeTo(1.0f, _fadeInDuration);
}

void GameplayTutorPanel::HideTutor() {
    if (!_tutorEnabled) return;
    _tutorEnabled = false;
    FadeTo(0.0f, _fadeOutDuration);
}

void GameplayTutorPanel::FadeTo(float alpha, float duration) {
    // The old fade is completed before its handle is replaced, so two fades do not drive the same
    // alpha.
    _tutorFade.Complete();
    if (Engine::CanvasGroup* group = _canvasGroup.Get())
        _tutorFade = Engine::Tweens::Fade(*group, alpha, duration);
    Modules::UI::HudTrace::Widget(GetGameObject().Name(), _tutorEnabled);
}
