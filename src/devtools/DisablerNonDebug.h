#pragma once
// The container of developer widgets: deactivates its object when created
// unless the platform reports a development build, so nothing under it shows
// in a release build.
#include "engine/core/Application.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace MyUtilites {

class DisablerNonDebug : public Engine::Behaviour {
public:
    void Awake() override {
        if (!Engine::Application::IsDevelopmentBuild()) GetGameObject().SetActive(false);
    }
};

}  // namespace MyUtilites
