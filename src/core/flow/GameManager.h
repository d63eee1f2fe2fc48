#pragma once
// The game scene's root singleton: it holds the runner's settings, the camera
// follower, the player system, the touch input and the level's player. On its
// first frame it checks the worn skin, asks the level manager for the level,
// recomputes the gift bar and follows the total dollars for analytics; when
// the level exists it spawns the player at the level's "Respawn" point.
#include <string>

#include "core/settings/MetaConfig.h"
#include "core/settings/PlayerSettings.h"
#include "core/settings/SettingsAssetRef.h"
#include "core/settings/TouchSettings.h"
#include "engine/core/Event.h"
#include "engine/math/Vector4.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "runner/CameraController.h"
#include "runner/PlayerHandler.h"
#include "runner/PlayerSystem.h"
#include "runner/TouchInput.h"

namespace JolvoManager {

class GameManager : public Engine::Behaviour {
public:
    static constexpr float CULL_DISTANCE = 140.0f;
    static constexpr int CULL_KEPT_LAYER = 4;
    static constexpr int DOLLARS_REPORT_STEP = 2500;

    // Set in the scene.
    Engine::Ref<CameraController> cameraFollow;
    SettingsAssetRef<Jolvek::PlayerSettings> _playerSettings;
    SettingsAssetRef<Jolvek::TouchSettings> _touchSettings;
    SettingsAssetRef<Jolvek::MetaConfig> _metaConfig;
    Engine::Ref<PlayerSystem> _playerSystem;
    Engine::Ref<TouchInput> _touchInput;
    Engine::Ref<Engine::GameObject> _directionLight;
    std::string _selectedPlayerAndroid;

    // The stored instance, else the first one in the loaded scenes.
    static GameManager* Instance();
    // True while the first game scene of the process runs (from the first
    // GameManager's creation), false in every later one.
    static bool FirstAttempt() { return s_firstAttempt; }
    static void ResetFirstAttempt() {
        s_created = false;
        s_firstAttempt = false;
    }

    Jolvek::PlayerSettings* PlayerSettings() const { return _playerSettings.Get(); }
    Jolvek::TouchSettings* TouchSettings() const { return _touchSettings.Get(); }
    Jolvek::MetaConfig* MetaConfig() const { return _metaConfig.Get(); }
    CameraController* CameraFollow() const { return cameraFollow.Get(); }
    Engine::GameObject* DirectionLight() const { return _directionLight.Get(); }
    int CoinLevel() const { return _coinLevel; }
    void SetCoinLevel(int coins) { _coinLevel = coins; }
    // One is added per build in the gym; nothing reads it.
    int BuildingComplete() const { return _buildingComplete; }
    void SetBuildingComplete(int count) { _buildingComplete = count; }
    ::PlayerHandler* PlayerHandler() const { return _playerHandler.Get(); }

    // The gift bar in percent for a level count, with the gift switch's
    // (first-phase levels, -, first step, later step).
    static float GiftProgress(const Engine::Vector4& periodGift, int levelComplete);
    // Reports each multiple of 2,500 total dollars up to `dollars` once, in order
    // (only while the analytics component exists).
    static void ReportTotalDollars(int dollars);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CheckSkin();
    void ResetSkin();
    void FollowSelectedSkin();
    void RecomputeGiftBar();
    void OnLevelLoaded();

    int _coinLevel = 0;
    int _buildingComplete = 0;
    Engine::Ref<::PlayerHandler> _playerHandler;
    Engine::Subscription _levelLoaded;
    Engine::Subscription _dollarsChanged;
    Engine::Subscription _selectedSkinChanged;
    static inline bool s_created = false;
    static inline bool s_firstAttempt = false;
};

}  // namespace JolvoManager
