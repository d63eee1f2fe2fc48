#pragma once
// Turning on a treadmill: without steering input (the zero direction) the
// camera goes back to the run's settings, the model eases to face +z and the
// old position follows the body; otherwise it turns as RotateForward.
#include "engine/physics/Rigidbody.h"
#include "runner/RotateForward.h"

class CameraController;

class RotateForwardTreadmill : public RotateForward {
public:
    RotateForwardTreadmill(Engine::Transform* root, CameraController* camera, Engine::Rigidbody* rigidbody);
    void ToRotateMovingForward(Engine::Vector3 offset, Engine::Vector3 direction) override;

private:
    Engine::Ref<CameraController> _camera;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
};
