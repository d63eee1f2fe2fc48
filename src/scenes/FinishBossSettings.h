#pragma once
// The values the boss finishes' templates are built with (content:
// Scenes/FinishBoss). Distances are along the track from the finish line; a
// missing or damaged file leaves these fallbacks (logged).
#include <string>
#include <vector>

#include "duels/FinishCameraParamets.h"
#include "duels/InfoFxHuman.h"
#include "engine/assets/SettingsFields.h"
#include "engine/math/Vector3.h"

namespace Jolvo::Scenes {

struct FinishBossSettings {
    // Where the two fighters stand: along the track, and sideways from its middle.
    float _fightZ = 8.0f;
    float _fightX = 1.0f;
    // The bosses' skins, in the order the duels meet them.
    std::vector<std::string> _skinsIds{"Enemy_1", "Enemy_2", "Enemy_3"};
    // The blow effect per impact (light, strong, final).
    std::vector<InfoFxHuman> _infoHuman{{0.5f, 1.0f}, {0.8f, 1.5f}, {1.0f, 2.2f}};
    int _percentWakeHappy = 80;
    // The finish camera: its flight's waypoints (x and y; the line lays their
    // z out by the steps) and speed, and the seconds to the duel's start.
    std::vector<Engine::Vector3> _cameraWaypoints{{0.0f, 4.0f, 0.0f}, {3.0f, 4.0f, 0.0f}, {6.0f, 3.0f, 0.0f}};
    std::vector<float> _pointWayCamera{-6.0f, 6.0f, 2.0f};
    float _cameraSpeed = 10.0f;
    float _durationFight = 3.0f;
    // The framing once the duel is decided (the boss won, the player won).
    FinishCameraParamets _finishCameraParametsEnemy{8.0f, 10.0f, 1.2f};
    FinishCameraParamets _finishCameraParametsPlayer{5.0f, -10.0f, 0.9f};

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _fightZ);
        ENGINE_SETTINGS_FIELD(f, _fightX);
        ENGINE_SETTINGS_FIELD(f, _skinsIds);
        ENGINE_SETTINGS_FIELD(f, _infoHuman);
        ENGINE_SETTINGS_FIELD(f, _percentWakeHappy);
        ENGINE_SETTINGS_FIELD(f, _cameraWaypoints);
        ENGINE_SETTINGS_FIELD(f, _pointWayCamera);
        ENGINE_SETTINGS_FIELD(f, _cameraSpeed);
        ENGINE_SETTINGS_FIELD(f, _durationFight);
        ENGINE_SETTINGS_FIELD(f, _finishCameraParametsEnemy);
        ENGINE_SETTINGS_FIELD(f, _finishCameraParametsPlayer);
    }
};

}  // namespace Jolvo::Scenes
