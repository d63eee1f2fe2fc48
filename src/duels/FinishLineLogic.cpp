/*
 * Spaces out the camera path on start and, at the finish, starts the camera before telling the
 * rest of the game.
 */
#include "duels/FinishLineLogic.h"

#include "core/flow/GameEvents.h"
#include "duels/FinishCameraController.h"
#include "engine/scene/GameObject.h"

void FinishLineLogic::Start() {
    Engine::SmoothPath* path = _cameraPath.Get();
    if (!path) return;
    float along = GetTransform().LocalPosition().z;
    const int count = int(path->Waypoints().size());
    for (int j = 0; j < count && j < int(_pointWayCamera.size()); ++j) {
        // The entries are gaps, not positions: from z = 10, gaps 5 and 3 put waypoints at 15 and
        // 18.
        along += _pointWayCamera[size_t(j)];
        Engine::PathWaypoint waypoint = path->Waypoints()[size_t(j)];
        waypoint.position.z = along;
        path->SetWaypoint(j, waypoint);
    }
}

void FinishLineLogic::OnFinishGame() {
    if (FinishCameraController* camera = _finishCameraController.Get()) {
        camera->Init();
        camera->GetGameObject().SetActive(true);
    }
    GameEvents::OnFinishGame.Invoke();
}
