#pragma once
// Marks what only a development build shows: outside one it destroys its own object on its first frame.
#include "engine/core/Application.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace OrvantSDK {

class DevelopmentBuild : public Engine::Behaviour {
public:
    void Start() override {
        if (!Engine::Application::IsDevelopmentBuild()) Engine::Object::Destroy(&GetGameObject());
    }
};

}  // namespace OrvantSDK
