#pragma once
// The gym's water machine (the cooler), where guests take bottles and the
// player and the assistant bring them. It shows the model that fits its
// capacity, the bottles in it, the label "count/capacity" and the MAX label,
// and its tutorial hint; the bottle count itself is kept by the gym model's
// WaterMachineController. Bottles offered while it is full are refused
// without an event. Its hand-over area is on from tutorial step 6; its hint
// shows at step 7.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/TextMesh.h"
#include "gym/WaterMachineInfo.h"

class WaterMachine : public Engine::Behaviour {
public:
    static constexpr const char* MAX_TRIGGER = "play";

    struct OnWaterBottleEventArgs {
        int Bottle = 0;  // the bottles put in
    };

    // Bottles are being put in.
    Engine::Event<const OnWaterBottleEventArgs&> OnUpdateBottleMachine;
    // The machine ran empty.
    Engine::Event<> OnEmptyWaterMachine;

    // Set in the scene.
    Engine::Ref<Engine::TextMesh> _numberBottleInMachine;
    Engine::Ref<Engine::Animator> _animatorTextMax;
    std::vector<WaterMachineInfo> _fridgeList;  // the models in ascending size
    Engine::Ref<Engine::GameObject> _tutorialFinger;
    Engine::Ref<Engine::GameObject> _tutorialFx;
    Engine::Ref<Engine::GameObject> _area;
    Engine::Ref<Engine::Collider> _areaCollider;

    Engine::TextMesh* NumberBottleInMachine() const { return _numberBottleInMachine.Get(); }
    int MaxBottle() const { return _maxBottle; }
    void SetMaxBottle(int v) { _maxBottle = v; }
    int NumberBottle() const { return _numberBottle; }
    void SetNumberBottle(int v) { _numberBottle = v; }
    // The bottle slots of the model in use.
    const std::vector<Engine::Ref<Engine::GameObject>>& WaterBottleList() const { return _waterBottleList; }

    // Unless full, raises OnUpdateBottleMachine with allBottle (callers pass at most the free room).
    void UpdateBottleInWaterMachine(int allBottle);
    // Shows the last model (in list order) with at most maxBottle slots, else the last model.
    void UpdateFridge(int maxBottle);
    // Shows the first min(health, slots) bottles of the model in use.
    void UpdateBottleCount(int health);

    bool IsFullMachine() const { return isFull; }
    bool IsEmptyMachine() const { return isEmpty; }
    bool IsMoreThanAHalf() const { return _isMoreThanAHalf; }
    void MoreThanAHalf() { _isMoreThanAHalf = true; }
    void NotMoreThanAHalf() { _isMoreThanAHalf = false; }
    void FullWaterMachine();
    // No longer full.
    void EmptyWaterMachine() { isFull = false; }
    void WaterMachineEmpty();
    void WaterMachineNotEmpty() { isEmpty = false; }

    void ShowTutorial();
    void HideTutorial();

    void Start() override;

private:
    void OnTutorialStep(int step);

    std::vector<Engine::Ref<Engine::GameObject>> _waterBottleList;
    bool isFull = false;
    bool isEmpty = false;
    bool _isMoreThanAHalf = false;
    int _maxBottle = 0;
    int _numberBottle = 0;
    Engine::Subscription _tutorialStep;
};
