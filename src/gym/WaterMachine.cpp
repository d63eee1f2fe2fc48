/*
 * Shows the water machine's state in the scene: which fridge model and how many bottles are
 * visible, the full sign and the tutorial hints. UpdateFridge picks the model and its bottle list,
 * which UpdateBottleCount then switches on and off. The saved tutorial step controls the area and
 * the hints, first in Start and then on each change.
 */
#include "gym/WaterMachine.h"

#include <algorithm>

#include "core/saves/Saves.h"
#include "gym/GameHandleMeta.h"

using Modules::Saves::Saves;

void WaterMachine::UpdateBottleInWaterMachine(int allBottle) {
    // A full machine refuses the whole delivery and only traces it.
    if (isFull) {
        GameHandleMeta::TraceGym("bottlesRefused", {{"bottles", allBottle}});
        return;
    }
    OnUpdateBottleMachine.Invoke(OnWaterBottleEventArgs{allBottle});
}

void WaterMachine::UpdateFridge(int maxBottle) {
    for (const WaterMachineInfo& model : _fridgeList) {
        if (Engine::GameObject* go = model.Fridge.Get()) go->SetActive(false);
        for (const auto& bottle : model.WaterBottleList)
            if (Engine::GameObject* go = bottle.Get()) go->SetActive(false);
    }
    _waterBottleList.clear();
    if (_fridgeList.empty()) return;
    const WaterMachineInfo* chosen = &_fridgeList.back();
    // Searches from the back for a model with at most maxBottle bottles, and keeps the last model
    // if none fits. With 4, 8 and 12 bottles and maxBottle 9, the one with 8 is chosen. The size
    // is cast before subtracting, so an empty list gives -1 instead of wrapping.
    for (auto it = _fridgeList.rbegin(); it != _fridgeList.rend(); ++it)
        if (int(it->WaterBottleList.size()) - 1 < maxBottle) {
            chosen = &*it;
            break;
        }
    if (Engine::GameObject* go = chosen->Fridge.Get()) go->SetActive(true);
    _waterBottleList = chosen->WaterBottleList;
}

void WaterMachine::UpdateBottleCount(int health) {
    for (const auto& bottle : _waterBottleList)
        if (Engine::GameObject* go = bottle.Get()) go->SetActive(false);
    // Clamped to the model's bottles: with 8 of them, 12 shows 8 and -1 shows none.
    const int shown = std::min(std::max(health, 0), int(_waterBottleList.size()));
    for (int i = 0; i < shown; ++i)
        if (Engine::GameObject* go = _waterBottleList[size_t(i)].Get()) go->SetActive(true);
}

void WaterMachine::FullWaterMachine() {
    if (Engine::Animator* max = _animatorTextMax.Get()) {
        max->GetGameObject().SetActive(true);
        max->SetTrigger(MAX_TRIGGER);
    }
    isFull = true;
}

void WaterMachine::WaterMachineEmpty() {
    // Set before the event, so subscribers already see the machine as empty.
    isEmpty = true;
    OnEmptyWaterMachine.Invoke();
}

void WaterMachine::ShowTutorial() {
    if (Engine::GameObject* go = _tutorialFinger.Get()) go->SetActive(true);
    if (Engine::GameObject* go = _tutorialFx.Get()) go->SetActive(true);
}

void WaterMachine::HideTutorial() {
    if (Engine::GameObject* go = _tutorialFinger.Get()) go->SetActive(false);
    if (Engine::GameObject* go = _tutorialFx.Get()) go->SetActive(false);
}

void WaterMachine::Start() {
    const int step = Saves::BuildTutorialNew().Value();
    if (step <= 5) {
        if (Engine::GameObject* go = _area.Get()) go->SetActive(false);
        if (Engine::Collider* c = _areaCollider.Get()) c->SetEnabled(false);
    }
    if (step == 7) ShowTutorial();
    _tutorialStep = Saves::BuildTutorialNew().OnChanged.Subscribe([this](int v) { OnTutorialStep(v); });
}

void WaterMachine::OnTutorialStep(int step) {
    // Unlike Start, this also switches the area on: step 6 shows it without hints, 7 adds them and
    // 8 removes only the hints.
    if (Engine::GameObject* go = _area.Get()) go->SetActive(step > 5);
    if (Engine::Collider* c = _areaCollider.Get()) c->SetEnabled(step > 5);
    if (step == 7)
        ShowTutorial();
    else
        HideTutorial();
}
