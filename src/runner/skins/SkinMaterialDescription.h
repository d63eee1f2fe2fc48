#pragma once
// A material as content: its name, its shader and the float and colour values
// it sets. The materials of a rig description are written so, and so is a
// material file loaded by address (content/assets/Skins/Materials/<name>.json):
//
//   {"_name": "Skin_Police_Night", "_shader": "Toon", "_floats": {"_Gloss": 0.4},
//    "_colors": {"_Color": [0.2, 0.3, 0.6, 1]}}
#include <map>
#include <memory>
#include <string>

#include "engine/anim/Material.h"
#include "engine/assets/SettingsFields.h"
#include "engine/math/Color.h"

struct SkinMaterialDescription {
    std::string _name = "Material";
    std::string _shader = "Standard";
    std::map<std::string, float> _floats;
    std::map<std::string, Engine::Color> _colors;
    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _name);
        ENGINE_SETTINGS_FIELD(f, _shader);
        ENGINE_SETTINGS_FIELD(f, _floats);
        ENGINE_SETTINGS_FIELD(f, _colors);
    }
    // A new material with these values.
    std::shared_ptr<Engine::Material> Make() const {
        auto material = std::make_shared<Engine::Material>(_name, _shader);
        for (auto& [name, value] : _floats) material->SetFloat(name, value);
        for (auto& [name, value] : _colors) material->SetColor(name, value);
        return material;
    }
};
