#pragma once
// The values an arena scene is built with (content: Scenes/MiniGameFightPalm,
// Scenes/MiniGameFightPalmV2): the duel kind (0 butt duel on the power gate,
// 1 palm duel on the aiming ring), the kind the analytics report (0 Duel,
// 1 DoubleDuel), the opponent's counter table (x coefficient, y cumulative
// threshold), the win reward and the lose screen's share of it, and the duel
// panel (its gate sectors' damage multiplies the gym damage). The stage
// (fighters, camera, scenery) is the boss finish's (Scenes/FinishBoss). A
// missing or damaged file leaves these fallbacks (logged).
#include <vector>

#include "engine/assets/SettingsFields.h"
#include "engine/math/Vector2.h"
#include "scenes/FightPanelSettings.h"

namespace Jolvo::Scenes {

struct ArenaSceneSettings {
    int _finishType = 1;
    int _typeDuel = 0;
    std::vector<Engine::Vector2> _rangeDamageEnemy{{0.5f, 0.3f}, {1.0f, 0.8f}, {1.5f, 1.0f}};
    int _rewardIncrease = 100;
    int _diamondUp = 10;
    float _diamondLosePercent = 0.2f;
    FightPanelSettings _panel{};

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _finishType);
        ENGINE_SETTINGS_FIELD(f, _typeDuel);
        ENGINE_SETTINGS_FIELD(f, _rangeDamageEnemy);
        ENGINE_SETTINGS_FIELD(f, _rewardIncrease);
        ENGINE_SETTINGS_FIELD(f, _diamondUp);
        ENGINE_SETTINGS_FIELD(f, _diamondLosePercent);
        ENGINE_SETTINGS_FIELD(f, _panel);
    }
};

}  // namespace Jolvo::Scenes
