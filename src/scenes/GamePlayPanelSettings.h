#pragma once
// The values the gameplay panel's builder sets on its widgets (content:
// Scenes/GamePlayPanel). A missing or damaged file leaves these fallbacks (logged).
#include "engine/assets/SettingsFields.h"
#include "engine/math/Vector2.h"

namespace Jolvo::Scenes {

struct GamePlayPanelSettings {
    // The idle hint: seconds without a finger before it shows, its fades.
    float _idleTimeToShow = 2.0f;
    float _fadeInDuration = 0.3f;
    float _fadeOutDuration = 0.2f;
    // The gauge's marker at the smallest and at the largest body size, and the
    // gauge's fade-in when the panel opens.
    Engine::Vector2 _anchoredPositionMin{-280.0f, 0.0f};
    Engine::Vector2 _anchoredPositionMax{280.0f, 0.0f};
    float _gaugeFadeIn = 0.3f;

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _idleTimeToShow);
        ENGINE_SETTINGS_FIELD(f, _fadeInDuration);
        ENGINE_SETTINGS_FIELD(f, _fadeOutDuration);
        ENGINE_SETTINGS_FIELD(f, _anchoredPositionMin);
        ENGINE_SETTINGS_FIELD(f, _anchoredPositionMax);
        ENGINE_SETTINGS_FIELD(f, _gaugeFadeIn);
    }
};

}  // namespace Jolvo::Scenes
