#pragma once
// The values the store screen's builder sets (content: Scenes/StorePanel).
// A missing or damaged file leaves these fallbacks (logged).
#include <string>

#include "engine/assets/SettingsFields.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Jolvo::Scenes {

struct StorePanelSettings {
    Engine::Vector2 _pageSize{900.0f, 1000.0f};  // one page of the row (the scroll view's size)
    Engine::Vector2 _cellSize{280.0f, 280.0f};   // one item cell on a page
    int _columns = 3;                            // cells per row of a page
    int _startingIndex = 0;
    float _lerpTimeMilliSeconds = 200.0f;
    float _triggerPercent = 5.0f;
    float _triggerAcceleration = 1.0f;
    float _onePageBackgroundPanelSize = 60.0f;  // width of the dot strip per page
    float _firstPause = 0.5f;
    float _decreasePauseStep = 0.1f;
    Engine::Color _inactiveColor{0.5f, 0.5f, 0.5f, 1.0f};
    std::string _vibrationConfig;        // the roulette's haptic when it lands ("" for none)
    int _coinsForVideo = 300;            // the coin button's amount
    std::string _coinsTerm = "Get {0}";  // the coin button's translated format

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _pageSize);
        ENGINE_SETTINGS_FIELD(f, _cellSize);
        ENGINE_SETTINGS_FIELD(f, _columns);
        ENGINE_SETTINGS_FIELD(f, _startingIndex);
        ENGINE_SETTINGS_FIELD(f, _lerpTimeMilliSeconds);
        ENGINE_SETTINGS_FIELD(f, _triggerPercent);
        ENGINE_SETTINGS_FIELD(f, _triggerAcceleration);
        ENGINE_SETTINGS_FIELD(f, _onePageBackgroundPanelSize);
        ENGINE_SETTINGS_FIELD(f, _firstPause);
        ENGINE_SETTINGS_FIELD(f, _decreasePauseStep);
        ENGINE_SETTINGS_FIELD(f, _inactiveColor);
        ENGINE_SETTINGS_FIELD(f, _vibrationConfig);
        ENGINE_SETTINGS_FIELD(f, _coinsForVideo);
        ENGINE_SETTINGS_FIELD(f, _coinsTerm);
    }
};

}  // namespace Jolvo::Scenes
