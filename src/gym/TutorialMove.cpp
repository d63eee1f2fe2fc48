/*
 * Shows or hides the hint object when the gym controller raises its move hooks; with no controller
 * at Start, nothing is subscribed.
 */
#include "gym/TutorialMove.h"

#include "gym/MetaGameController.h"

void TutorialMove::Start() {
    MetaGameController* controller = MetaGameController::Instance();
    if (!controller) return;
    _hooks += controller->OnActiveMoveTutorial.Subscribe([this] { Show(true); });
    _hooks += controller->OnDeactiveMoveTutorial.Subscribe([this] { Show(false); });
}

void TutorialMove::Show(bool active) {
    if (Engine::GameObject* hint = _tutorialmMove.Get()) hint->SetActive(active);
}
