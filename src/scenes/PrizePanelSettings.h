#pragma once
// The values the prize screen's builders set (content: Scenes/PrizePanel).
// A missing or damaged file leaves these fallbacks (logged).
#include <vector>

#include "engine/assets/SettingsFields.h"

namespace Jolvo::Scenes {

struct PrizePanelSettings {
    int _chanceToOpenDiamond = 50;                    // 1..100: a plain chest holds hammers above this roll
    float _delayShowChests = 0.2f;                    // seconds between the chests' entrances
    float _delayNoThanks = 1.5f;                      // seconds after the first opening before the exit shows
    std::vector<float> _rangeCoin{150.0f, 450.0f};    // coins: from, up to (excluded)
    std::vector<float> _rangeHammer{150.0f, 450.0f};  // hammers: from, up to (excluded)
    // Which chest templates count as the best reward.
    bool _coinsBestReward = false;
    bool _hammersBestReward = true;
    bool _skinBestReward = true;

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _chanceToOpenDiamond);
        ENGINE_SETTINGS_FIELD(f, _delayShowChests);
        ENGINE_SETTINGS_FIELD(f, _delayNoThanks);
        ENGINE_SETTINGS_FIELD(f, _rangeCoin);
        ENGINE_SETTINGS_FIELD(f, _rangeHammer);
        ENGINE_SETTINGS_FIELD(f, _coinsBestReward);
        ENGINE_SETTINGS_FIELD(f, _hammersBestReward);
        ENGINE_SETTINGS_FIELD(f, _skinBestReward);
    }
};

}  // namespace Jolvo::Scenes
