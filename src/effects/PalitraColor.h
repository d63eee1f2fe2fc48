/*
 * Pairs a text key, which palette lookups compare, with a colour, and declares both as settings
 * fields.
 */
#pragma once
// A palette entry: a colour under a key.
#include <string>

#include "engine/assets/SettingsFields.h"
#include "engine/math/Color.h"

namespace JolvoManager::Palitra {

struct PalitraColor {
    std::string _key;
    // The same white that PalitraAsset::GetColor gives for a missing key.
    Engine::Color _color{1.0f, 1.0f, 1.0f, 1.0f};

    const std::string& Key() const { return _key; }
    const Engine::Color& Color() const { return _color; }

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _key);
        ENGINE_SETTINGS_FIELD(f, _color);
    }
};

}  // namespace JolvoManager::Palitra
