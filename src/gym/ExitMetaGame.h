#pragma once
// An exit door of the gym (the gym has two, each linked to the other). The
// player leaves by standing still in the doorway for _durationExit seconds
// (or at once on entering with _isTriggerExit); moving restarts the wait.
// Only a player standing inside the doorway can leave, and a visit is left
// once, whichever door or back button asks first. Leaving saves the time of
// leaving and hides the gym's interface (through the gym's manager), reports
// the visit, sets the tutorial step to at least 5, unloads the gym scene
// (the game scene becomes the active one) and raises GameEvents.OnCloseMetaGame.
// Below tutorial step 4 the doors do nothing; at step 4 the finger and the
// door's step objects show.
#include <vector>

#include "core/flow/SceneName.h"
#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "runner/AnimationState.h"

class PlayerMetaController;

class ExitMetaGame : public Engine::Behaviour {
public:
    // Set in the scene.
    float _durationExit = 1.5f;
    SceneName _scene = SceneName::Location;
    std::vector<Engine::Ref<Engine::GameObject>> _deactiveDoor;
    Engine::Ref<Engine::GameObject> _tutorialFinger;
    Engine::Ref<Engine::GameObject> _glowDoor;
    bool _isMovePlayer = true;
    bool _isTriggerExit = false;
    Engine::Ref<ExitMetaGame> _exitMetaGame;
    Engine::Ref<Engine::Animator> _animator;

    bool IsExit() const { return _isExit; }

    void ExitGame();
    void LoadSceneGame() { UnloadGym(_scene); }

    // The leaving steps both exits share. Saves the leaving time and hides the
    // gym's interface (when the manager exists), then reports the visit (when
    // the analytics component exists).
    static void SaveAndReportVisit();
    // Unloads the scene asynchronously and makes the game scene the active one.
    static void UnloadGym(SceneName scene);

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    void ApplyTutorialStep(int step);
    static bool DoorsActive();

    Engine::Vector3 _lastPositionPlayer;
    Engine::Ref<PlayerMetaController> _playerMetaController;
    float _timeExit = 0.0f;
    bool _isExit = false;
    AnimationState _animationState = AnimationState::None;
    Engine::Subscription _tutorialStep;
};
