#pragma once
// One material of a palette's material list: its name, shader and main colour.
#include <string>

#include "engine/assets/SettingsFields.h"
#include "engine/math/Color.h"

namespace JolvoManager::Palitra {

struct PalitraMaterialDescription {
    std::string _name = "Material";
    std::string _shader = "Standard";
    Engine::Color _color{1.0f, 1.0f, 1.0f, 1.0f};

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _name);
        ENGINE_SETTINGS_FIELD(f, _shader);
        ENGINE_SETTINGS_FIELD(f, _color);
    }
};

}  // namespace JolvoManager::Palitra
