#pragma once
// The base of the developer widgets that check the build themselves: on its
// first frame outside a development build the widget deactivates its object.
#include "engine/core/Application.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

class DevelopmentWidget : public Engine::Behaviour {
public:
    void Start() override {
        if (!Engine::Application::IsDevelopmentBuild()) GetGameObject().SetActive(false);
    }
};
