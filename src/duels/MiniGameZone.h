#pragma once
// The gym's arena zone. Saves.BuildTutorialMiniGame (the arena tutorial's
// step): 0 and 1 locked, 2 open with the tutorial hint, 3 and more open. The
// tutorial camera opens it (LocationEvents.OnUnlockMiniGame): the opening plays,
// the step "step8_go_to_mini_games" is reported and the step becomes 2 (a step
// already past 2 is kept).
#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class MiniGameZone : public Engine::Behaviour {
public:
    static constexpr int STEP_HINT = 2;

    // Set in the scene.
    Engine::Ref<Engine::GameObject> _clozeZone;    // shown while locked
    Engine::Ref<Engine::GameObject> _activeeZone;  // shown while open
    Engine::Ref<Engine::GameObject> _tutorialFinger, _tutorialFx;
    Engine::Ref<Engine::Animator> _activeAnimator;
    Engine::Ref<Engine::GameObject> _unlockFX;  // hidden while locked

    // Opens the zone; with the effect, also plays the opening, reports the step and saves step 2.
    void UnlockMiniGame(bool isPlayFX);
    void ShowTutorialHint(bool show);

    void Start() override;

private:
    Engine::Subscription _stepChanged;
    Engine::Subscription _unlock;
};
