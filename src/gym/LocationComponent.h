#pragma once
// The gym location (one per gym scene): its build plan (the `Location`
// settings, the expensive one while Saves.MetaExpensive is on), every
// buildable object of the scene, and the record of what has been built
// (LocationSaveData, one save file named after the plan's id).
//
// On its first frame it prices every entry of the plan (Active), restores the
// saved builds (Completed: Ready, without events; a first visit, or a missing
// or damaged file, restores the plan's first entry of its first level and
// writes nothing), starts the gym manager and the guests by the number of
// built machines, and listens to its machines' builds (each one reported to
// analytics as "simulator_built") and to the build spots' hooks. A paid build
// (SelectEntity, then BuildEntities from the build button) builds the
// entry's objects with their events, hides what the level hides, refreshes
// the spawning, appends the build to the file and, 1.8 s later, offers the
// next level or marks the location complete.
//
// Entry key: the decimal text of a level number followed by that of an entry
// id, read as one number (level 1, entry 3: 13). The plan must not have two
// entries with one key, nor entities naming no building: both are logged when
// the location starts, and such an entity builds nothing.
//
// Two developer switches act only in development builds and are off unless
// the scene sets them: `_isMondeyAdd` (dollars up to 100000 when below 1000,
// hammers to 0) and `_isStartClearSave` (deletes the location's file,
// "DataTraining" and "DataDollar").
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/Location.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "gym/BuildButtonComponent.h"
#include "gym/BuildingComponent.h"
#include "gym/GameHandleMeta.h"
#include "gym/LocationSaveData.h"

namespace Jolvek {

class LocationComponent : public Engine::Behaviour {
public:
    static constexpr const char* CLOSE_META = "CloseMeta";
    static constexpr float CLOSE_META_SECONDS = 1.8f;
    static constexpr float CREATE_SECONDS = 0.1f;
    static constexpr int DEBUG_DOLLARS_BELOW = 1000;
    static constexpr int DEBUG_DOLLARS = 100000;
    // Restoring more non-zone buildings than this opens the arena's tutorial.
    static constexpr int TUTORIAL_MINI_GAME_RESTORED = 7;
    // Standing machines above this open the arena's tutorial.
    static constexpr int TUTORIAL_MINI_GAME_BUILT = 6;

    // Set in the scene.
    bool _isStartDebug = true;
    bool _isMondeyAdd = false;
    bool _isStartClearSave = false;
    Engine::Ref<BuildButtonComponent> _buildButton;
    std::vector<Engine::Ref<BuildingComponent>> _buildingComponents;
    Engine::Ref<GameHandleMeta> _gameMeta;

    // The plan (taken from the game's settings when created, unless set before the first frame).
    void SetLocation(Location location);
    const Location& GetLocation() const { return _location; }
    const LocationSaveData& SaveData() const { return _saveData; }

    // The key of an entry; none when the text is no number of 64 bits.
    static std::optional<long long> EntryKey(int level, int entryId);

    // The build button's handlers.
    void SelectEntity(int id, const LocationLevel& level);
    void BuildEntities(bool isFullBuild, bool isAds);
    // Every machine's handler: a machine was built. Reports "simulator_built"
    // with the count of built machines (Open, Ready or Busy, zones and "Empty"
    // placeholders left out) minus one, and for a build paid with videos the
    // saved videos per build minus one, else 0; with more than six built
    // machines it opens the arena's tutorial.
    void Building_OnBuildingBuildComplete(BuildingComponent& sender);

    // The entry burst: from the machines standing free (Open or Ready, zones left out).
    void InitQueue();
    // The periodic spawn: from everything built (Open, Ready or Busy, zones included).
    void UpdatePeriodic();
    // Guests of the entry burst for n free machines: NumberGuestStart once there are
    // that many above the first, 2 with at most one, else one per machine above the first.
    static int GuestsAtEntry(int freeMachines, int numberGuestStart);
    // The curve's argument for n built objects: one less, at least 0.
    static int PeriodicArgument(int built);

    // The highest saved level number (0 with nothing saved).
    int GetCurrentLevel() const;
    // The level after the first one numbered currentLevel, in list order; null for none.
    const LocationLevel* GetNextLevel(int currentLevel) const;
    bool IsCanBuildLastLevel() const;
    bool IsLocationComplete() const;
    bool IsCanBuildNextLevel(int currentLevel) const { return GetNextLevel(currentLevel) != nullptr; }
    void UpdateUI(bool isStart);
    // The saved amount of the entry's currency.
    static int CheckCurrency(const EntityData& entry);

    // The build spots' hooks: the player stands on one more spot / one less.
    void BuildMetaBuilding(const std::string& nameBuilding);
    void BuildMetaBuildingAds(const std::string& nameBuilding);
    void BuildMetaExitBuilding(const std::string& nameBuilding);
    // The first entry named so, searched in the first level numbered 0, then
    // 1, ... up to the number of levels less one, configures the build button
    // (nothing for no entry).
    void CheckObjectBuilding(const std::string& nameBuilding, bool isAds);
    void GenerateButtons(const EntityData& entityData, const LocationLevel& level, bool isAds);
    int CountEventMeta() const { return _countEventMeta; }

    // Takes the plan, loads the save, hides the button and updates after 0.1 s (no caller in the game).
    void CreateLocation(Location location, bool isNextLocationAvailable);
    void ShowNextLocation();
    void ShowNextLevelButton() {}

    // Non-zone buildings restored in this visit.
    int CurrentCompleteBuild() const { return _currentCompleteBuild; }
    // The buildings an entry built or restored, by entry key.
    const std::map<long long, std::vector<Engine::Ref<BuildingComponent>>>& Entities() const {
        return _entities;
    }

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    BuildingComponent* FindBuilding(const std::string& name) const;
    void PriceLevel(const LocationLevel& level);
    void PriceEntry(const EntityData& entry);
    void LoadSave();
    void RestoreEntry(const EntityData& entry, int level);
    void ApplyHide(const LocationLevel& level);
    void ApplyHideObject(const Entity& entity) const;
    void CheckPlan() const;
    Engine::Routine Complete();
    // UpdateUI after that many seconds (the named timer "CloseMeta").
    void UpdateUIAfter(float seconds, bool isStart);

    Location _location;
    LocationSaveData _saveData;
    std::map<long long, std::vector<Engine::Ref<BuildingComponent>>> _entities;
    std::vector<Engine::Ref<Engine::GameObject>> _previewEntities;
    int _selectedEntityButtonId = 0;
    std::optional<LocationLevel> _selectedEntityButtonLevel;
    int _countEventMeta = 0;
    bool _isCurrentAds = false;
    int _currentCompleteBuild = 0;
    bool _hasLocation = false;
    Engine::RoutineHandle _completion;
    Engine::Subscriptions _buildingEvents;
    Engine::Subscriptions _metaHooks;
    Engine::Subscriptions _buttonEvents;
};

}  // namespace Jolvek
