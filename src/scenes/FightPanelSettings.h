#pragma once
// The values the duel panel's template is built with (content:
// Scenes/FightJolvek): the power gate's swing and sectors, and the aiming
// ring's sweep, margins and strength distances. A missing or damaged file
// leaves these fallbacks (logged).
#include <string>
#include <vector>

#include "engine/assets/SettingsFields.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Jolvo::Scenes {

struct FightPanelSettings {
    // One gate sector: its marker's angle (the sector lies above it, up to the
    // previous marker), its blow and its colour; markers from + to -, the last
    // one at or below -_boundsAngleArrow.
    struct Sector {
        float _angle = 0.0f;
        float _damage = 10.0f;
        float _impact = 0.0f;
        float _punchStraight = 0.0f;
        float _otherDamage = 0.0f;
        float _praise = 0.0f;
        std::string _text;
        Engine::Color _color{1.0f, 1.0f, 1.0f};

        void DeclareFields(Engine::SettingsFields& f) {
            ENGINE_SETTINGS_FIELD(f, _angle);
            ENGINE_SETTINGS_FIELD(f, _damage);
            ENGINE_SETTINGS_FIELD(f, _impact);
            ENGINE_SETTINGS_FIELD(f, _punchStraight);
            ENGINE_SETTINGS_FIELD(f, _otherDamage);
            ENGINE_SETTINGS_FIELD(f, _praise);
            ENGINE_SETTINGS_FIELD(f, _text);
            ENGINE_SETTINGS_FIELD(f, _color);
        }
    };

    float _gateSpeed = 1.0f;
    float _boundsAngleArrow = 60.0f;
    std::vector<Sector> _sectors{{36.0f, 5.0f, 0, 0, 0, 0, "", {0.9f, 0.3f, 0.3f}},
                                 {12.0f, 20.0f, 0, 1, 5, 0, "Great!", {0.95f, 0.75f, 0.2f}},
                                 {-12.0f, 35.0f, 1, 2, 10, 1, "Amazing!", {0.3f, 0.85f, 0.35f}},
                                 {-36.0f, 20.0f, 0, 1, 5, 0, "Great!", {0.95f, 0.75f, 0.2f}},
                                 {-61.0f, 5.0f, 0, 0, 0, 0, "", {0.9f, 0.3f, 0.3f}}};
    float _aimSpeed = 0.8f;
    Engine::Vector2 _offsetPercentX{0.1f, 0.1f};
    Engine::Vector2 _offsetPercentY{0.25f, 0.25f};
    Engine::Vector2 _distanceFight{0.0f, 150.0f};
    float _maxDamageThreshold = 0.9f;
    // The target ring, from the middle of the screen.
    Engine::Vector2 _ringPosition{0.0f, 0.0f};

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _gateSpeed);
        ENGINE_SETTINGS_FIELD(f, _boundsAngleArrow);
        ENGINE_SETTINGS_FIELD(f, _sectors);
        ENGINE_SETTINGS_FIELD(f, _aimSpeed);
        ENGINE_SETTINGS_FIELD(f, _offsetPercentX);
        ENGINE_SETTINGS_FIELD(f, _offsetPercentY);
        ENGINE_SETTINGS_FIELD(f, _distanceFight);
        ENGINE_SETTINGS_FIELD(f, _maxDamageThreshold);
        ENGINE_SETTINGS_FIELD(f, _ringPosition);
    }
};

}  // namespace Jolvo::Scenes
