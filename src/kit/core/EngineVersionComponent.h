#pragma once
// Shows the engine's version on the text label of its object when enabled.
#include <string>

#include "engine/core/Application.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

class EngineVersionComponent : public Engine::Behaviour {
public:
    void OnEnable() override {
        if (auto* text = GetComponent<Engine::Text>()) text->SetText(Engine::Application::EngineVersion());
    }
};

}  // namespace OrvantSDK
