#pragma once
// The arena league board (a scene component; in the gym's rating zone and on
// the arena's win and lose screens). When enabled it builds the board of
// heroes: a new board of generated opponents, or the saved "arenaRaiting"
// with the player's unaccounted points merged in and the opponents drifting
// by simulated games after an absence (the drift is shown, not saved). The
// board is saved before Saves.UnaccountedPoints is zeroed, so a crash between
// the two keeps the points. On its first frame it raises OnCreateDashboard;
// while enabled it follows Saves.UnaccountedPoints, and
// _durationUpdateRaitinig seconds after a change it raises
// OnCompleteDashboard (the change has been shown).
#include <memory>
#include <string>
#include <vector>

#include "core/settings/ArenaConfig.h"
#include "core/settings/NameEnemy.h"
#include "core/settings/SettingsAssetRef.h"
#include "duels/ArenaRatingData.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

class ArenaRatingPanel : public Engine::Behaviour {
public:
    static constexpr const char* ARENA_SAVE = "arenaRaiting";

    Engine::Event<> OnCreateDashboard;
    Engine::Event<> OnCompleteDashboard;

    // Set in the scene.
    SettingsAssetRef<Jolvek::ArenaConfig> _arenaConfig;
    SettingsAssetRef<NameEnemy> _nameConfig;
    float _durationUpdateRaitinig = 1.5f;
    bool _isRecalculation = true;
    bool _isDeleteSave = false;
    bool _isScrool = true;

    int CurrentPointPlayer() const { return _currentPointPlayer; }
    int CurrentIndexPlayer() const { return _currentIndexPlayer; }
    // The league settings (their fallbacks when the asset is missing).
    const Jolvek::ArenaConfig& ArenaConfig() const;
    // The heroes in rank order (most points first).
    const std::vector<InfoHeroData>& Heroes() const { return _infoHeroLists; }

    // Saves the current board (now, league 0, the heroes in rank order); false
    // when it could not be written (logged).
    bool SaveInformation();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void BuildDashboard();
    void CreateHeroPanel(int startPlayerPoint, int fakeFirstEnemyPoint);
    void LoadDashboard();
    // Every opponent plays 0..countPlayGames games, each won unless a draw of
    // 0..countPlayGames is 0 (every game with isOnlyWin).
    void Recalculation(int countPlayGames, bool isOnlyWin);
    // Most points first; equal points in reverse list order.
    void SortHeroes();
    int PlayerIndex() const;
    // A name from the enemy list, never the player's.
    std::string EnemyName() const;
    // The id of a uniformly drawn item of the whole store catalogue ("" when empty).
    static std::string RandomSkinId();
    // newPoint: the new Saves.UnaccountedPoints (a battle's points when it
    // was 0). The player's hero takes them unless it is first and wins;
    // CurrentPointPlayer follows only when the rank changes.
    void UnaccountedPoints_OnChanged(int newPoint);

    std::vector<InfoHeroData> _infoHeroLists;
    std::shared_ptr<ArenaRatingData> _arenaSaveData;
    int _currentIndexPlayer = 0;
    int _currentPointPlayer = 0;
    // The last change was a loss (kept for the panel's life).
    bool isDown = false;
    Engine::Subscription _unaccountedPoints;
    Jolvek::ArenaConfig _fallbackArenaConfig;
};
