#pragma once
// Keeps an interface copy of a 3D object in place: after every frame it moves,
// in the UI camera's world, to the point whose viewport position is that of
// its parent in the model camera.
#include "engine/camera/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class SunUI : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Camera> cameraUI;
    Engine::Ref<Engine::Camera> cameraModel;

    void LateUpdate() override;
};
