#pragma once
// The gym tutorial's scene values (the "_tutorial" entry of Scenes/Location):
// where the four camera shots stand and look (Euler angles, degrees), where
// the upgrade zone's pointer target stands, and where the pointer and the
// move hint sit on the gym canvas.
#include "engine/assets/SettingsFields.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Jolvo::Scenes {

// One virtual camera of a shot.
struct LocationTutorialShotSettings {
    Engine::Vector3 _position{};
    Engine::Vector3 _rotation{45.0f, 0.0f, 0.0f};

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _position);
        ENGINE_SETTINGS_FIELD(f, _rotation);
    }
};

struct LocationTutorialSettings {
    LocationTutorialShotSettings _cameraFridge{{7.0f, 9.0f, -17.0f}, {45.0f, 0.0f, 0.0f}};
    LocationTutorialShotSettings _cameraWaterMachine{{4.0f, 9.0f, -13.0f}, {45.0f, 0.0f, 0.0f}};
    LocationTutorialShotSettings _cameraMiniGame{{0.0f, 9.0f, -3.0f}, {45.0f, 0.0f, 0.0f}};
    LocationTutorialShotSettings _cameraMiniGameUpgrade{{4.0f, 9.0f, -3.0f}, {45.0f, 0.0f, 0.0f}};
    Engine::Vector3 _upgradePoint{4.0f, 0.0f, 6.0f};
    Engine::Vector2 _moveHintPosition{0.0f, -500.0f};

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _cameraFridge);
        ENGINE_SETTINGS_FIELD(f, _cameraWaterMachine);
        ENGINE_SETTINGS_FIELD(f, _cameraMiniGame);
        ENGINE_SETTINGS_FIELD(f, _cameraMiniGameUpgrade);
        ENGINE_SETTINGS_FIELD(f, _upgradePoint);
        ENGINE_SETTINGS_FIELD(f, _moveHintPosition);
    }
};

}  // namespace Jolvo::Scenes
