#pragma once
// The settings tab of the debug panel: when enabled creates one instance of
// each configured settings view (template addresses) under its spawn point and
// initialises it; when disabled destroys them.
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "kit/core/AbstractDebugSettingsPanel.h"

namespace OrvantSDK {

class SettingsDebugInfo : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> _spawnPoint;
    std::vector<std::string> _settingsViews;

    void OnEnable() override;
    void OnDisable() override;
    const std::vector<Engine::Ref<AbstractDebugSettingsPanel>>& Views() const { return _views; }

private:
    std::vector<Engine::Ref<AbstractDebugSettingsPanel>> _views;
};

}  // namespace OrvantSDK
