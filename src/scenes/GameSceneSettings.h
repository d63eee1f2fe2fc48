#pragma once
// The values the game scene's builder sets on its managers (content:
// Scenes/Game). A missing or damaged file leaves these fallbacks (logged).
#include <string>

#include "engine/assets/SettingsFields.h"

namespace Jolvo::Scenes {

struct GameSceneSettings {
    int _numberlevelLoop = 0;           // LevelManager: the level list loops from this entry
    int _numberLevelAutoGenerate = 30;  // LevelManager: generated levels from this LevelComplete on
    std::string _selectedPlayerAndroid = "Skin_Default";  // GameManager: the default skin

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _numberlevelLoop);
        ENGINE_SETTINGS_FIELD(f, _numberLevelAutoGenerate);
        ENGINE_SETTINGS_FIELD(f, _selectedPlayerAndroid);
    }
};

}  // namespace Jolvo::Scenes
