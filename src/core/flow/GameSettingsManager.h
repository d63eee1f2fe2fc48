#pragma once
// The game scene's holder of the shared settings assets and the store lookups.
// Created with every game scene: it sets the first interstitial level from the
// remote switch, commits a tried skin left by an interrupted run, and follows
// the remote rate-us level.
#include <string>

#include "core/settings/ArenaConfig.h"
#include "core/settings/GameSettings.h"
#include "core/settings/LevelSettings.h"
#include "core/settings/Location.h"
#include "core/settings/ObstacleGirlsSettings.h"
#include "core/settings/SettingsAssetRef.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "store/IItemSettings.h"
#include "store/StorePageSettings.h"

namespace JolvoManager {

class GameSettingsManager : public Engine::Behaviour {
public:
    // Set in the scene.
    SettingsAssetRef<Jolvek::ObstacleGirlsSettings> _obstacleGirlsSettings;
    SettingsAssetRef<::GameSettings> _gameSettings;
    SettingsAssetRef<Modules::Store::StorePageSettings> _storePageSettings;
    SettingsAssetRef<Jolvek::ArenaConfig> _arenaConfig;
    SettingsAssetRef<Jolvek::Location> _locationOld;
    SettingsAssetRef<Jolvek::Location> _locationExpensive;
    SettingsAssetRef<Jolvek::LevelSettings> _levelSettings;
    SettingsAssetRef<Jolvek::LevelSettings> _levelSettingsEasier;

    // The stored instance, else the first one in the loaded scenes.
    static GameSettingsManager* Instance();

    Jolvek::ObstacleGirlsSettings* ObstacleGirlsSettings() const { return _obstacleGirlsSettings.Get(); }
    ::GameSettings* GameSettings() const { return _gameSettings.Get(); }
    Modules::Store::StorePageSettings* StorePageSettings() const { return _storePageSettings.Get(); }
    Jolvek::ArenaConfig* ArenaConfig() const { return _arenaConfig.Get(); }
    // The easier list while Saves.EasierLevels is on (read at every access).
    Jolvek::LevelSettings* LevelSettings() const { return LevelSettingsRef().Get(); }
    const SettingsAssetRef<Jolvek::LevelSettings>& LevelSettingsRef() const;
    // The expensive prices while Saves.MetaExpensive is on (read at every access).
    Jolvek::Location* Location() const;

    // The first item with this id, pages and items in order; null for none.
    const Modules::Store::IItemSettings* GetItem(const std::string& id) const;
    bool HasItemInStore(const std::string& skinId) const { return GetItem(skinId) != nullptr; }
    // Unlocks every item of every page (the developer widget).
    void OpenAllItemsInStore();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ApplyRateUs();

    Engine::Subscription _rateUsChanged;
};

}  // namespace JolvoManager
