#pragma once
// The settings screen's vibration switch: a click flips the setting, shows the
// _on or _off object, then reports (_settings is not used).
#include "core/flow/VibroButton.h"
#include "engine/scene/GameObject.h"

namespace CompleteProjectCoverTemplate {

class VibroButtonSettings : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> _on;
    Engine::Ref<Engine::GameObject> _off;
    Engine::Ref<Engine::GameObject> _settings;

    void Start() override;
    void OnClick();

private:
    void UpdateObjects();
};

}  // namespace CompleteProjectCoverTemplate
