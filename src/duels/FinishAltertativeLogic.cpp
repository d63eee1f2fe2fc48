#include "duels/FinishAltertativeLogic.h"

#include "core/flow/GameEvents.h"

void FinishAltertativeLogic::OnFinishGame() {
    GameEvents::OnFinishGame.Invoke();
}
