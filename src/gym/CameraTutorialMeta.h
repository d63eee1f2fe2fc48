#pragma once
// The gym tutorial's camera shots: the fridge at main step 6, the water
// machine at 7, the arena zone at arena step 1 and the upgrade zone at 3. A
// shot shows its virtual camera object for its duration, then every shot ends.
// The arena shot, once its time is up, opens the arena zone
// (LocationEvents.OnUnlockMiniGame(true)) and keeps its camera for the short
// Back time. Shots asked for on the first frame or by an arena step start
// `_startTimeCamera` later; the water machine shot of a step change at once.
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "gym/StateCameraTutorial.h"

class CameraTutorialMeta : public Engine::Behaviour {
public:
    // Set in the scene: the virtual camera objects of the four shots.
    Engine::Ref<Engine::GameObject> _cameraFridge;
    Engine::Ref<Engine::GameObject> _cameraWaterMachine;
    Engine::Ref<Engine::GameObject> _cameraMiniGame;
    Engine::Ref<Engine::GameObject> _cameraMiniGameUpgrade;
    float _timeDurationFridgeTutorial = 1.5f;
    float _timeDurationWaterTutorial = 1.5f;
    float _timeDurationMiniGameTutorial = 1.5f;
    float _timeDurationMiniGameBackTutorial = 0.5f;
    float _timeDurationMiniGameUpgradeTutorial = 1.5f;
    float _startTimeCamera = 0.4f;

    StateCameraTutorial State() const { return _stateCameraTutorial; }

    void Start() override;
    void Update() override;

private:
    void OnMainStep(int step);
    void OnArenaStep(int step);
    void StartLater(StateCameraTutorial state);
    void StartShot(StateCameraTutorial state);
    void EndShots();
    float Duration() const;

    StateCameraTutorial _stateCameraTutorial = StateCameraTutorial::None;
    float _timeTutorial = 0.0f;
    Engine::Subscriptions _steps;
};
