/*
 * The saved tutorial step drives the area and the hint: Awake may move it back, Start applies it
 * and subscribes, and OnTutorialStep applies later changes. Trigger events are passed on without
 * looking at the body, so listeners must decide for themselves who is taking bottles.
 */
#include "gym/Fridge.h"

#include "core/saves/Saves.h"
#include "services/EventsMetaTutorial.h"

using Modules::Saves::Saves;

void Fridge::Awake() {
    // Done in Awake so that Start already reads 6 and shows the hint.
    if (Saves::BuildTutorialNew().Value() == 7) Saves::BuildTutorialNew().SetValue(6);
}

void Fridge::Start() {
    // Start only switches the area off; from step 6 on it stays as the scene set it until the step
    // changes.
    if (Saves::BuildTutorialNew().Value() <= 5) {
        if (Engine::GameObject* go = _area.Get()) go->SetActive(false);
        if (Engine::Collider* c = _areaCollider.Get()) c->SetEnabled(false);
    }
    ShowTutorialCheck();
    _tutorialStep = Saves::BuildTutorialNew().OnChanged.Subscribe([this](int v) { OnTutorialStep(v); });
}

void Fridge::OnTutorialStep(int step) {
    if (Engine::GameObject* go = _area.Get()) go->SetActive(step > 5);
    if (Engine::Collider* c = _areaCollider.Get()) c->SetEnabled(step > 5);
    ShowTutorialCheck();
}

void Fridge::ShowTutorialCheck() {
    if (Saves::BuildTutorialNew().Value() == 6)
        ShowTutorial();
    else
        HideTutorial();
}

void Fridge::ShowTutorial() {
    if (Engine::GameObject* go = _tutorialFinger.Get()) go->SetActive(true);
    if (Engine::GameObject* go = _tutorialFx.Get()) go->SetActive(true);
    // Runs on each showing, including the one from Start.
    EventsMetaTutorial::ReportStepComplete(EventsMetaTutorial::STEP5_GO_TO_TAKE_BOTTLE);
}

void Fridge::HideTutorial() {
    if (Engine::GameObject* go = _tutorialFinger.Get()) go->SetActive(false);
    if (Engine::GameObject* go = _tutorialFx.Get()) go->SetActive(false);
}

void Fridge::OnTriggerEnter(Engine::Collider&) {
    OnTakeBottleForFridge.Invoke();
}

void Fridge::OnTriggerExit(Engine::Collider&) {
    OffTakeBottleForFridge.Invoke();
}
