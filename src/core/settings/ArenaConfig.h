/*
 * Keeps the arena settings as plain fields, each with a getter, a setter and an entry in
 * DeclareFields, through which the engine's settings code learns of them. Setters store what they
 * are given without a range check, so code that reads a value must cope with zero, negative or
 * empty ones. The league rows are a list of ArenaConfigTypeInfo, which declares its own fields in
 * the same way.
 */
#pragma once
// The arena league: the player's start, the league rows, the simulated rivals,
// the rating points of a battle and the league table's layout
// (content: Settings/ArenaConfig).
#include <string>
#include <vector>

#include "core/settings/ArenaConfigTypeInfo.h"
#include "engine/assets/SettingsFields.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace Jolvek {

struct ArenaConfig {
    std::string _namePlayer{};
    int _pointPlayerStart = 0;
    int _numberPlayersStart = 0;
    // Rows stay in the order given. Nothing here sorts them or ties a row's index to its
    // ArenaType, so look a league up by the row's own members unless the content's order is known.
    std::vector<ArenaConfigTypeInfo> _globalRating{};
    int _pointsFirstFakePlayer = 0;
    // The adjustments from here to _pointsLose are pairs of floats, while the point totals above
    // are ints, so adding one to a total needs a conversion and a choice of rounding.
    Engine::Vector2 _pointsRandomStartAdd{};
    Engine::Vector2 _pointsRandombBattleHealthAdd{};
    Engine::Vector2 _pointsRandombBattleDamageAdd{};
    Engine::Vector2 _pointsWin{};
    Engine::Vector2 _pointsLose{};
    // Starts at 0 although the count after it starts at 2, so code that divides by this value must
    // allow for a config that was never filled in.
    int _perSecondRecalculation = 0;
    int _countFakePlayGameEnemy = 2;
    // The long-time pair follows the same pattern, with 0 here and a count of 5 below.
    int _perSecondRecalculationLongTime = 0;
    int _countFakeLongPlayGameEnemy = 5;
    // Both view counts start at 10 and are set separately, so the two sides need not match.
    int _viewDownEnemyDashboard = 10;
    int _viewUpEnemyDashboard = 10;
    // The one float among the single-number settings; reading it into an int would drop a fraction
    // set in the content.
    float _leagueShift = 170.0f;
    int _offsetLeaguePoisitonPlayer = 4;
    Engine::Vector4 _positionToScroll{};

    // Gives a reference to the field itself: it must not outlive the config, and it shows the new
    // name after SetNamePlayer.
    const std::string& NamePlayer() const { return _namePlayer; }
    void SetNamePlayer(const std::string& v) { _namePlayer = v; }
    int PointPlayerStart() const { return _pointPlayerStart; }
    void SetPointPlayerStart(int v) { _pointPlayerStart = v; }
    int NumberPlayersStart() const { return _numberPlayersStart; }
    void SetNumberPlayersStart(int v) { _numberPlayersStart = v; }
    // No copy is made, so a caller can walk the rows cheaply, but must not hold on to a row across
    // SetGlobalRatings.
    const std::vector<ArenaConfigTypeInfo>& GlobalRatings() const { return _globalRating; }
    // Copies the whole list and replaces the old rows, which can leave references and iterators
    // into the former list dangling.
    void SetGlobalRatings(const std::vector<ArenaConfigTypeInfo>& v) { _globalRating = v; }
    int PointsFirstFakePlayer() const { return _pointsFirstFakePlayer; }
    void SetPointsFirstFakePlayer(int v) { _pointsFirstFakePlayer = v; }
    // The two-part values are returned by value, so changing the result leaves the config as it
    // was; use the setter to store a change.
    Engine::Vector2 PointsRandomStartAdd() const { return _pointsRandomStartAdd; }
    void SetPointsRandomStartAdd(Engine::Vector2 v) { _pointsRandomStartAdd = v; }
    Engine::Vector2 PointsRandombBattleHealthAdd() const { return _pointsRandombBattleHealthAdd; }
    void SetPointsRandombBattleHealthAdd(Engine::Vector2 v) { _pointsRandombBattleHealthAdd = v; }
    Engine::Vector2 PointsRandombBattleDamageAdd() const { return _pointsRandombBattleDamageAdd; }
    void SetPointsRandombBattleDamageAdd(Engine::Vector2 v) { _pointsRandombBattleDamageAdd = v; }
    Engine::Vector2 PointsWin() const { return _pointsWin; }
    void SetPointsWin(Engine::Vector2 v) { _pointsWin = v; }
    Engine::Vector2 PointsLose() const { return _pointsLose; }
    void SetPointsLose(Engine::Vector2 v) { _pointsLose = v; }
    int PerSecondRecalculation() const { return _perSecondRecalculation; }
    void SetPerSecondRecalculation(int v) { _perSecondRecalculation = v; }
    int CountFakePlayGameEnemy() const { return _countFakePlayGameEnemy; }
    void SetCountFakePlayGameEnemy(int v) { _countFakePlayGameEnemy = v; }
    int PerSecondRecalculationLongTime() const { return _perSecondRecalculationLongTime; }
    void SetPerSecondRecalculationLongTime(int v) { _perSecondRecalculationLongTime = v; }
    int CountFakeLongPlayGameEnemy() const { return _countFakeLongPlayGameEnemy; }
    void SetCountFakeLongPlayGameEnemy(int v) { _countFakeLongPlayGameEnemy = v; }
    int ViewDownEnemyDashboard() const { return _viewDownEnemyDashboard; }
    void SetViewDownEnemyDashboard(int v) { _viewDownEnemyDashboard = v; }
    int ViewUpEnemyDashboard() const { return _viewUpEnemyDashboard; }
    void SetViewUpEnemyDashboard(int v) { _viewUpEnemyDashboard = v; }
    float LeagueShift() const { return _leagueShift; }
    void SetLeagueShift(float v) { _leagueShift = v; }
    int OffsetLeaguePoisitonPlayer() const { return _offsetLeaguePoisitonPlayer; }
    void SetOffsetLeaguePoisitonPlayer(int v) { _offsetLeaguePoisitonPlayer = v; }
    // Unlike the Vector2 getters this one returns a reference, which follows later calls of the
    // setter.
    const Engine::Vector4& PositionToScroll() const { return _positionToScroll; }
    void SetPositionToScroll(const Engine::Vector4& v) { _positionToScroll = v; }

    // Lists all 19 fields in the order they are declared. A new field needs a line here as well as
    // its accessors, or the settings code is never told of it.
    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _namePlayer);
        ENGINE_SETTINGS_FIELD(f, _pointPlayerStart);
        ENGINE_SETTINGS_FIELD(f, _numberPlayersStart);
        ENGINE_SETTINGS_FIELD(f, _globalRating);
        ENGINE_SETTINGS_FIELD(f, _pointsFirstFakePlayer);
        ENGINE_SETTINGS_FIELD(f, _pointsRandomStartAdd);
        ENGINE_SETTINGS_FIELD(f, _pointsRandombBattleHealthAdd);
        ENGINE_SETTINGS_FIELD(f, _pointsRandombBattleDamageAdd);
        ENGINE_SETTINGS_FIELD(f, _pointsWin);
        ENGINE_SETTINGS_FIELD(f, _pointsLose);
        ENGINE_SETTINGS_FIELD(f, _perSecondRecalculation);
        ENGINE_SETTINGS_FIELD(f, _countFakePlayGameEnemy);
        ENGINE_SETTINGS_FIELD(f, _perSecondRecalculationLongTime);
        ENGINE_SETTINGS_FIELD(f, _countFakeLongPlayGameEnemy);
        ENGINE_SETTINGS_FIELD(f, _viewDownEnemyDashboard);
        ENGINE_SETTINGS_FIELD(f, _viewUpEnemyDashboard);
        ENGINE_SETTINGS_FIELD(f, _leagueShift);
        ENGINE_SETTINGS_FIELD(f, _offsetLeaguePoisitonPlayer);
        ENGINE_SETTINGS_FIELD(f, _positionToScroll);
    }
};

}  // namespace Jolvek
