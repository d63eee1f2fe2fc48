#pragma once
// The values the result panels' builders set (content: Scenes/ResultPanels).
// A missing or damaged file leaves these fallbacks (logged).
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/assets/SettingsFields.h"

namespace Jolvo::Scenes {

struct ResultPanelSettings {
    int _loseCoins = 20;                  // the lose panel's consolation coins
    bool _showInterstitialOnLose = true;  // the lose panel's continue asks for "int_lose"
    int _rewardIncrease = 2;              // the rewarded multiplier of the win panels
    int _hammerUp = 2;                    // hammers added per boss win on the boss-win panel
    bool _useCoinsFormatting = true;      // the coin counters abbreviate from 100000
    // The bonus gate: multipliers, the markers' angles (degrees, from the
    // positive side), the arrow's bound and swings per second, its haptic.
    std::vector<int> _bonusX{2, 5, 3};
    std::vector<float> _gateMarkers{60.0f, 20.0f, -20.0f};
    float _gateBound = 60.0f;
    float _gateSpeed = 1.0f;
    Engine::AssetReference _gateVibration;
    // The coins that fly from the payout to the coin counter when a result panel opens.
    int _coinsFlight = 15;
    // The coins of a full gift bar with no skin left to give.
    int _giftCoins = 500;
    // The keep panel (after a level won with a tried skin): seconds from the
    // keep to the next panel.
    float _keepSkinDuration = 2.0f;

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _loseCoins);
        ENGINE_SETTINGS_FIELD(f, _showInterstitialOnLose);
        ENGINE_SETTINGS_FIELD(f, _rewardIncrease);
        ENGINE_SETTINGS_FIELD(f, _hammerUp);
        ENGINE_SETTINGS_FIELD(f, _useCoinsFormatting);
        ENGINE_SETTINGS_FIELD(f, _bonusX);
        ENGINE_SETTINGS_FIELD(f, _gateMarkers);
        ENGINE_SETTINGS_FIELD(f, _gateBound);
        ENGINE_SETTINGS_FIELD(f, _gateSpeed);
        ENGINE_SETTINGS_FIELD(f, _gateVibration);
        ENGINE_SETTINGS_FIELD(f, _coinsFlight);
        ENGINE_SETTINGS_FIELD(f, _giftCoins);
        ENGINE_SETTINGS_FIELD(f, _keepSkinDuration);
    }
};

}  // namespace Jolvo::Scenes
