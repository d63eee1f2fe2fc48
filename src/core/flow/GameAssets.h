#pragma once
// The registry of the game scene's shared object templates and objects.
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class GameAssets : public Engine::Behaviour {
public:
    static GameAssets* Instance() { return s_instance.Get(); }

    // The interface camera.
    Engine::Ref<Engine::GameObject> CameraUI;

    void Awake() override {
        if (!s_instance) s_instance = this;
    }
    void OnDestroy() override {
        if (s_instance.Get() == this) s_instance.Reset();
    }

private:
    static inline Engine::Ref<GameAssets> s_instance;
};
