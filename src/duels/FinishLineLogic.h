#pragma once
// The boss finish's line (a trigger; the character crossing it is its IFinish
// contact): the finish camera starts (FinishCameraController::Init, its object
// switched on) and GameEvents.OnFinishGame is raised. On its first frame it
// lays the camera path's waypoints out along the track: waypoint j stands at
// the line's own local z + the sum of _pointWayCamera[0..j].
#include <vector>

#include "engine/camera/SmoothPath.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "runner/obstacles/IFinish.h"

class FinishCameraController;

class FinishLineLogic : public Engine::Behaviour, public IFinish {
public:
    Engine::Ref<FinishCameraController> _finishCameraController;
    Engine::Ref<Engine::SmoothPath> _cameraPath;
    std::vector<float> _pointWayCamera;

    void Start() override;
    void OnFinishGame() override;
};
