#pragma once
// The arena league board (a scene component; in the gym's rating zone and on
// the arena's win and lose screens). When enabled it builds the board of
// heroes: a new board of generated opponents, or the saved "arenaRaiting"
// with the player's unaccounted points merged in and the opponents drifting
// by simulated games after an absence (the drift is shown, not saved). The
// board is saved before Saves.UnaccountedPoints is zeroed, so a crash between
// the two keeps the points.
//
// It shows the player's row with up to ViewUpEnemyDashboard heroes above and
// ViewDownEnemyDashboard - 1 below, and every league marker, numbered and
// coloured by league, scrolled to the player. On its first frame it raises
// OnCreateDashboard. While enabled it follows Saves.UnaccountedPoints: the
// player's row shows the change, and a change of rank moves the row through
// the moving frame to its new place before OnCompleteDashboard is raised.
#include <memory>
#include <string>
#include <vector>

#include "core/settings/ArenaConfig.h"
#include "core/settings/NameEnemy.h"
#include "core/settings/SettingsAssetRef.h"
#include "duels/ArenaRatingData.h"
#include "duels/InfoHeroDashboardPanel.h"
#include "engine/core/Event.h"
#include "engine/device/LocalizedString.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "runner/skins/PlayerCharactersAllSkinsSettings.h"

class ArenaRatingPanel : public Engine::Behaviour {
public:
    static constexpr const char* ARENA_SAVE = "arenaRaiting";
    // The name of the row copy that stands at the player's new rank while it moves.
    static constexpr const char* COPY_NAME = "COPY";
    static constexpr int VIEW_TOP = 6;

    Engine::Event<> OnCreateDashboard;
    Engine::Event<> OnCompleteDashboard;

    // Set in the scene.
    std::shared_ptr<const PlayerCharactersAllSkinsSettings> _skinsSettings;
    SettingsAssetRef<Jolvek::ArenaConfig> _arenaConfig;
    SettingsAssetRef<NameEnemy> _nameConfig;
    std::string _pfArenaRaiting;  // the row template's address
    Engine::Ref<Engine::RectTransform> _content;
    std::vector<Engine::Ref<InfoHeroDashboardPanel>> _infoLeague;  // one marker row per league
    Engine::Ref<Engine::Text> _leagueTitle;
    // The moving frame of the player's row (its animator has the triggers "Up" and "Down").
    Engine::Ref<Engine::RectTransform> _arenaAnchorRaiting;
    Engine::Ref<InfoHeroDashboardPanel> _infoHeroDashboardPanel;
    Engine::Ref<Engine::Image> _imgTitle;
    Engine::Ref<Engine::Image> _imgCupTitle;
    Engine::Ref<Engine::Image> _imgCupLineTitle;
    Engine::Color _coloringPlayerLeague = Engine::Color::White();
    float _durationUpdateRaitinig = 1.5f;
    float _durationHideItemOnDashboard = 0.4f;
    bool _isRecalculation = true;
    bool _isDeleteSave = false;
    bool _isScrool = true;
    bool _loadPortraits = false;
    Engine::LocalizedString _playerLocalizedName;

    int CurrentPointPlayer() const { return _currentPointPlayer; }
    int CurrentIndexPlayer() const { return _currentIndexPlayer; }
    // The league settings (their fallbacks when the asset is missing).
    const Jolvek::ArenaConfig& ArenaConfig() const;
    // The heroes in rank order (most points first).
    const std::vector<InfoHeroData>& Heroes() const { return _infoHeroLists; }
    // The shown rows, league markers first, then heroes, with the moving copy while a change is shown.
    std::vector<InfoHeroDashboardPanel*> Rows() const;

    void ClosePanel();
    // Saves the current board (now, league 0, the heroes in rank order; the
    // player without the points that are still unaccounted); false when it
    // could not be written (logged).
    bool SaveInformation();

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BuildDashboard();
    void CreateHeroPanel(int startPlayerPoint, int fakeFirstEnemyPoint);
    void LoadDashboard();
    // Every opponent plays 0..countPlayGames games, each won unless a draw of
    // 0..countPlayGames is 0 (every game with isOnlyWin).
    void Recalculation(int countPlayGames, bool isOnlyWin);
    // Most points first; equal points in reverse list order.
    void SortHeroes();
    void ViewHeroes();
    void Setleague(InfoHeroDashboardPanel& row, bool isPlayer);
    void SetTitleLeague();
    // Numbers the rows and stands them in descending order.
    void SortHeroesDashboard();
    void ScroolToPlayer();
    void ScroolToPlayerSmooth(int positionNewPlayer);
    void ClearRows();
    int PlayerIndex() const;
    InfoHeroDashboardPanel* PlayerRow() const;
    InfoHeroDashboardPanel* NewRow();
    void LoadPortrait(InfoHeroDashboardPanel& row, const InfoHeroData& hero);
    // A name from the enemy list, never the player's.
    std::string EnemyName() const;
    // The id of a uniformly drawn item of the whole store catalogue ("" when empty).
    static std::string RandomSkinId();
    // newPoint: the new Saves.UnaccountedPoints (a battle's points when it
    // was 0). The player's hero takes them unless it is first and wins;
    // CurrentPointPlayer follows only when the rank changes.
    void UnaccountedPoints_OnChanged(int newPoint);
    void AfterDelay(float seconds, std::function<void()> action);
    Engine::SpritePtr LeagueSprite(const Engine::AssetReference& address);

    std::vector<Engine::Ref<InfoHeroDashboardPanel>> _infoHeroDashboardLists;
    std::vector<InfoHeroData> _infoHeroLists;
    std::shared_ptr<ArenaRatingData> _arenaSaveData;
    Engine::Ref<InfoHeroDashboardPanel> _currentSmoothDashboard;
    int _currentPositionPlayer = 0;
    int _currentIndexPlayer = 0;
    int _currentPointPlayer = 0;
    int _newIndexPlayer = 0;
    bool _isSmooth = false;
    // The last change was a loss (kept for the panel's life).
    bool isDown = false;
    int _buildCount = 0;
    // Points the player's hero took from changes of Saves.UnaccountedPoints since the build.
    int _shownUnaccountedPoints = 0;
    Engine::Subscription _unaccountedPoints;
    Jolvek::ArenaConfig _fallbackArenaConfig;
    std::vector<std::pair<std::string, Engine::SpritePtr>> _leagueSprites;
};
