#pragma once
// One hand-made level template per level number (normal and easier lists exist).
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/assets/SettingsFields.h"

namespace Jolvek {

struct LevelSettings {
    std::vector<Engine::AssetReference> levels;

    void DeclareFields(Engine::SettingsFields& f) { ENGINE_SETTINGS_FIELD(f, levels); }
};

}  // namespace Jolvek
