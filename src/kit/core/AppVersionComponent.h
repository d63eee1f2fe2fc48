#pragma once
// Shows "Version" and the application version on two lines on the text label of its object when enabled.
#include <string>

#include "engine/core/Application.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

class AppVersionComponent : public Engine::Behaviour {
public:
    void OnEnable() override {
        if (auto* text = GetComponent<Engine::Text>())
            text->SetText("Version\n" + Engine::Application::Version());
    }
};

}  // namespace OrvantSDK
