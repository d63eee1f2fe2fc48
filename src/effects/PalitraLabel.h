#pragma once
// A palette entry: the font asset of a 3D text (by name) under a key, made once.
#include <string>

#include "engine/assets/SettingsFields.h"
#include "engine/ui/Font.h"

namespace JolvoManager::Palitra {

struct PalitraLabel {
    std::string _key;
    std::string _font;  // the font asset's name

    const std::string& Key() const { return _key; }
    Engine::FontPtr Font() const;

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _key);
        ENGINE_SETTINGS_FIELD(f, _font);
    }

private:
    mutable Engine::FontPtr _made;
};

}  // namespace JolvoManager::Palitra
