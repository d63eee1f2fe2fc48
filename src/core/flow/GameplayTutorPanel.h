#pragma once
// The idle hint of the gameplay panel: it fades in once the finger has been
// off the screen for `_idleTimeToShow` game seconds and fades out as soon as
// the finger is down. GameEvents.OnTutorShow forces it on (whatever the
// finger does) until OnTutorHide; the finish (OnFinishTapStart, OnFinishGame)
// switches the idle logic off for the rest of the level, and so does the
// saved "tutor_hide" from its first frame. Shows and hides write "hud" widget
// lines.
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

class GameplayTutorPanel : public Engine::Behaviour {
public:
    // Set in the scene.
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    float _idleTimeToShow = 2.0f;
    float _fadeInDuration = 0.3f;
    float _fadeOutDuration = 0.2f;

    void ShowForcedTutor();
    void HideForcedTutor();
    void DisableUpdateLogic() { _idleTutorBlocker = true; }
    // Restarts the idle wait.
    void PostponeTutorShow();
    bool IsShown() const { return _tutorEnabled; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowTutor();
    void HideTutor();
    void FadeTo(float alpha, float duration);

    float _timeShowTutor = 0.0f;
    bool _tutorEnabled = false;
    bool _tutorOverride = false;
    Engine::Tween _tutorFade;
    bool _idleTutorBlocker = false;
    Engine::Subscriptions _subscriptions;
};
