#pragma once
// A palette entry: the template of an extra scenery object under a key.
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/assets/SettingsFields.h"

namespace JolvoManager::Palitra {

struct PalitraEnv {
    std::string _key;
    Engine::AssetReference _pref;  // the template of the extra scenery object

    const std::string& Key() const { return _key; }

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _key);
        ENGINE_SETTINGS_FIELD(f, _pref);
    }
};

}  // namespace JolvoManager::Palitra
