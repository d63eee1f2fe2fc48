#pragma once
// The values the game scene's builder sets on its managers (content:
// Scenes/Game). A missing or damaged file leaves these fallbacks (logged).
#include <string>
#include <vector>

#include "engine/assets/SettingsFields.h"
#include "engine/math/Vector3.h"

namespace Jolvo::Scenes {

// One house banner of the first screen: its name and store pages.
struct HouseBannerSettings {
    std::string Name;
    std::string urlAndroid;
    std::string urlIos;

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, Name);
        ENGINE_SETTINGS_FIELD(f, urlAndroid);
        ENGINE_SETTINGS_FIELD(f, urlIos);
    }
};

struct GameSceneSettings {
    int _numberlevelLoop = 0;           // LevelManager: the level list loops from this entry
    int _numberLevelAutoGenerate = 30;  // LevelManager: generated levels from this LevelComplete on
    std::string _selectedPlayerAndroid = "Skin_Default";  // GameManager: the default skin
    // The camera rig: the follow camera's place relative to the spawn point and
    // its angles; the intro camera's place and angles; the framing distance
    // and the blend from the intro camera to the follow camera.
    Engine::Vector3 _cameraPosition{0.0f, 7.0f, -9.0f};
    Engine::Vector3 _cameraRotation{25.0f, 0.0f, 0.0f};
    Engine::Vector3 _cameraStartPosition{0.0f, 2.5f, 5.0f};
    Engine::Vector3 _cameraStartRotation{10.0f, 180.0f, 0.0f};
    float _cameraDistance = 11.0f;
    float _cameraBlendSeconds = 1.0f;
    // AdvertisingAdapter: the interstitial cool-down in seconds, and whether a
    // paid rewarded video restarts it.
    int _interTimer = 30;
    bool _rewardedResetsInterstitial = true;
    // The house banners shown until the first real banner, and the allowance
    // of the safe-area measure under them.
    std::vector<HouseBannerSettings> _houseBanners;
    float _safeAreaCompensate = 0.0f;
    // PalitraManager: the palettes' addresses, in cycle order.
    std::vector<std::string> _palitras;

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _numberlevelLoop);
        ENGINE_SETTINGS_FIELD(f, _numberLevelAutoGenerate);
        ENGINE_SETTINGS_FIELD(f, _selectedPlayerAndroid);
        ENGINE_SETTINGS_FIELD(f, _cameraPosition);
        ENGINE_SETTINGS_FIELD(f, _cameraRotation);
        ENGINE_SETTINGS_FIELD(f, _cameraStartPosition);
        ENGINE_SETTINGS_FIELD(f, _cameraStartRotation);
        ENGINE_SETTINGS_FIELD(f, _cameraDistance);
        ENGINE_SETTINGS_FIELD(f, _cameraBlendSeconds);
        ENGINE_SETTINGS_FIELD(f, _interTimer);
        ENGINE_SETTINGS_FIELD(f, _rewardedResetsInterstitial);
        ENGINE_SETTINGS_FIELD(f, _houseBanners);
        ENGINE_SETTINGS_FIELD(f, _safeAreaCompensate);
        ENGINE_SETTINGS_FIELD(f, _palitras);
    }
};

}  // namespace Jolvo::Scenes
