#pragma once
// The gym's fridge, where the player and the assistant take bottles. Any body
// entering its trigger volume raises OnTakeBottleForFridge, leaving raises
// OffTakeBottleForFridge (the gym player drives its own bottle taking). Its
// area is on from tutorial step 6; its hint shows at step 6, and each showing
// reports the tutorial step "step5_go_to_take_bottle" (sent once). A fridge
// made at step 7 sets the step back to 6: a tutorial left between taking the
// first bottle and filling the machine resumes at the fridge.
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class Fridge : public Engine::Behaviour {
public:
    Engine::Event<> OnTakeBottleForFridge;
    Engine::Event<> OffTakeBottleForFridge;

    // Set in the scene.
    Engine::Ref<Engine::GameObject> _tutorialFinger;
    Engine::Ref<Engine::GameObject> _tutorialFx;
    Engine::Ref<Engine::GameObject> _area;
    Engine::Ref<Engine::Collider> _areaCollider;

    // The hint as the current step wants it.
    void ShowTutorialCheck();
    void ShowTutorial();
    void HideTutorial();

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    void OnTutorialStep(int step);
    Engine::Subscription _tutorialStep;
};
