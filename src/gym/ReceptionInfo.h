#pragma once
// The reception desk's zone: the gym player (PlayerMetaController) standing
// in it fills the player's reception bar; after the player's
// DurationAdministration seconds (unscaled) the administration panel opens,
// once per entry. The zone (marking and collider) is on from tutorial step 6;
// its hint shows at step 9 until the desk has been used
// (Saves.BuildTutorialUpgrade), and the first use at step 9 moves the
// tutorial to step 10.
#include "core/saves/PrefsInt.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class PlayerMetaController;

class ReceptionInfo : public Engine::Behaviour {
public:
    // Set in the scene; each may be empty.
    Engine::Ref<Engine::GameObject> _tutorialFinger;
    Engine::Ref<Engine::GameObject> _tutorialFx;
    Engine::Ref<Engine::GameObject> _area;
    Engine::Ref<Engine::Collider> _areaCollider;

    void ShowTutorial();
    void HideTutorial();
    void ToActivationUpgrade();
    bool IsEnter() const { return isEnter; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnDestroy() override { _tutorialStep = {}; }

private:
    void OnTutorialStep(int step);
    void ShowHintIfDue();

    float _durationOpenInfo = 0.0f;
    float _timeOpen = 0.0f;
    bool isEnter = false;
    Engine::Ref<PlayerMetaController> _currentPlayerMetaController;
    Engine::Subscription _tutorialStep;
};
