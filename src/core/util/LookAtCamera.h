#pragma once
// Turns its object to look at a camera (the main camera unless one is set).
#include "engine/camera/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace MyUtilites {

class LookAtCamera : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Camera> _camera;
    void Start() override {
        if (!_camera) _camera = Engine::Camera::Main();
    }
    void Update() override {
        if (Engine::Camera* c = _camera.Get()) GetTransform().LookAt(c->GetTransform().Position());
    }
};

}  // namespace MyUtilites
