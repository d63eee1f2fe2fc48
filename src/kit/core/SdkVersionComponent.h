#pragma once
// Shows the kit's name and version on two lines on the text label of its object when enabled.
#include <string>

#include "engine/core/Application.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

class SdkVersionComponent : public Engine::Behaviour {
public:
    void OnEnable() override {
        if (auto* text = GetComponent<Engine::Text>())
            text->SetText(std::string("Orvant SDK\n") + Orvant::SDK_VERSION);
    }
};

}  // namespace OrvantSDK
