#pragma once
// The values the gym scene's builder sets (content: Scenes/Location): the
// energy of a first start, the arena battles of the battle card, the card's
// texts, and where the gym player and the arena zone stand. A missing or
// damaged file leaves these fallbacks (logged).
#include <vector>

#include "engine/assets/SettingsFields.h"
#include "engine/device/LocalizedString.h"
#include "engine/math/Vector3.h"

namespace Jolvo::Scenes {

// One battle of the card: its arena scene's build index (3 or 4), its title and its energy cost.
struct LocationBattleSettings {
    int _nameScene = 3;
    Engine::LocalizedString _battleName;
    int _coastBattle = 4;

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _nameScene);
        ENGINE_SETTINGS_FIELD(f, _battleName);
        ENGINE_SETTINGS_FIELD(f, _coastBattle);
    }
};

struct LocationSceneSettings {
    int _energyStart = 10;
    std::vector<LocationBattleSettings> _battles{{3, Engine::LocalizedString("Street fight"), 4}};
    Engine::LocalizedString _localizedEasy{"Easy"};
    Engine::LocalizedString _localizedNormal{"Normal"};
    Engine::LocalizedString _localizedHard{"Hard"};
    Engine::LocalizedString _localizedEnergy{"{0} more energy needed"};
    Engine::Vector3 _playerPosition{0.0f, 0.0f, -6.0f};
    Engine::Vector3 _zonePosition{0.0f, 0.0f, 6.0f};
    Engine::Vector3 _zoneSize{4.0f, 2.0f, 4.0f};

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _energyStart);
        ENGINE_SETTINGS_FIELD(f, _battles);
        ENGINE_SETTINGS_FIELD(f, _localizedEasy);
        ENGINE_SETTINGS_FIELD(f, _localizedNormal);
        ENGINE_SETTINGS_FIELD(f, _localizedHard);
        ENGINE_SETTINGS_FIELD(f, _localizedEnergy);
        ENGINE_SETTINGS_FIELD(f, _playerPosition);
        ENGINE_SETTINGS_FIELD(f, _zonePosition);
        ENGINE_SETTINGS_FIELD(f, _zoneSize);
    }
};

}  // namespace Jolvo::Scenes
