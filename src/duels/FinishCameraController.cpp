/*
 * Flies the finish camera along its path and raises one event when the time is up. Init starts the
 * cart and the clock, and Update does nothing until it has run.
 */
#include "duels/FinishCameraController.h"

#include "core/flow/GameEvents.h"
#include "core/saves/Saves.h"
#include "duels/MiniGameEvents.h"
#include "engine/core/Time.h"

void FinishCameraController::Init() {
    if (Engine::DollyCart* cart = _dollyCart.Get()) cart->SetSpeed(_speed);
    _trackedDolly = _virtualCamera ? _virtualCamera->GetBody<Engine::TrackedDollyBody>() : nullptr;
    _timeFight = Engine::Time::GameTime();
    _isStarted = true;
    if (Modules::Saves::Saves::GetNumberValueBossEnd() < 1) return;
    if (Engine::SmoothPath* path = _smoothPath.Get()) {
        int count = int(path->Waypoints().size());
        // With 5 waypoints this raises indices 3 and 4; a path with fewer than two starts at 0.
        for (int i = count >= 2 ? count - 2 : 0; i < count; ++i) {
            Engine::PathWaypoint waypoint = path->Waypoints()[size_t(i)];
            waypoint.position.y = RAISED_WAYPOINT_HEIGHT;
            path->SetWaypoint(i, waypoint);
        }
    }
}

void FinishCameraController::Start() {
    if (_isInit) Init();
}

void FinishCameraController::Update() {
    if (_isCompleteMove || !_isStarted) return;
    if (Engine::Time::GameTime() - _timeFight <= _durationFight) return;
    // Set before the event is raised, so it goes out only once.
    _isCompleteMove = true;
    if (_isInit)
        MiniGameEvents::OnFightJolvekGame.Invoke();
    else
        GameEvents::OnFightJolvekGame.Invoke();
}
