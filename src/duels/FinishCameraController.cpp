#include "duels/FinishCameraController.h"

#include "engine/core/Time.h"

void FinishCameraController::Init() {
    _isInit = true;
    _timeFight = Engine::Time::GameTime();
}
