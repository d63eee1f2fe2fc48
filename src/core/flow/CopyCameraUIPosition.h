/*
 * Looks the camera up when enabled and then copies its position each frame. If the assets object
 * or its camera is absent at that moment, _cameraUI keeps its earlier value.
 */
#pragma once
// Keeps its object at the interface camera's world position.
#include "core/flow/GameAssets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class CopyCameraUIPosition : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> _cameraUI;
    void OnEnable() override {
        if (GameAssets* assets = GameAssets::Instance())
            if (Engine::GameObject* cam = assets->CameraUI.Get()) _cameraUI = &cam->GetTransform();
    }
    void Update() override {
        if (Engine::Transform* t = _cameraUI.Get()) GetTransform().SetPosition(t->Position());
    }
};
