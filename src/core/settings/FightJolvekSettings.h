/*
 * Carries the numbers that tune the boss duel, with separate values for the player and the enemy.
 * DeclareFields hands every member to the settings loader, and the defaults below stand for
 * whatever the content leaves out. The struct computes nothing: getters return the stored value as
 * it is, and setters overwrite it without checking a range.
 */
#pragma once
// Boss duel tuning (the durations also serve the arena duel).
#include <string>
#include <vector>

#include "engine/assets/SettingsFields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Jolvek {

struct FightJolvekSettings {
    int _hpUpgradePlayer = 50;
    int _hpUpgradeEnemy = 50;
    // The two stock values have getters but no setters, unlike the other fields here, so they are
    // meant to be filled through DeclareFields.
    int _stockHpPlayer = 70;
    int _stockhpEnemy = 70;
    float _durationPalm = 1.2f;
    // The one duration that defaults to 0; the others start at 1.2 or 1.5. Without a content value
    // its reader gets 0.
    float _durationPalmEnemy = 0.0f;
    float _durationPalmX = 1.5f;
    float _durationPalmEnemyX = 1.5f;
    float _durationFinishPlayerX = 1.2f;
    float _durationFinishEnemyX = 1.2f;
    float _durationFinishPlayer = 1.2f;
    float _durationFinishEnemy = 1.2f;
    // Two numbers kept as one vector, by default 0.1 and 0.2. Nothing here makes the first the
    // smaller one.
    Engine::Vector2 _percentUpEnemy{0.1f, 0.2f};

    int HpUpgradePlayer() const { return _hpUpgradePlayer; }
    void SetHpUpgradePlayer(int v) { _hpUpgradePlayer = v; }
    int HpUpgradeEnemy() const { return _hpUpgradeEnemy; }
    void SetHpUpgradeEnemy(int v) { _hpUpgradeEnemy = v; }
    int StockHpPlayer() const { return _stockHpPlayer; }
    int StockhpEnemy() const { return _stockhpEnemy; }
    float DurationPalm() const { return _durationPalm; }
    void SetDurationPalm(float v) { _durationPalm = v; }
    float DurationPalmEnemy() const { return _durationPalmEnemy; }
    void SetDurationPalmEnemy(float v) { _durationPalmEnemy = v; }
    float DurationPalmX() const { return _durationPalmX; }
    void SetDurationPalmX(float v) { _durationPalmX = v; }
    float DurationPalmEnemyX() const { return _durationPalmEnemyX; }
    void SetDurationPalmEnemyX(float v) { _durationPalmEnemyX = v; }
    float DurationFinishPlayerX() const { return _durationFinishPlayerX; }
    void SetDurationFinishPlayerX(float v) { _durationFinishPlayerX = v; }
    float DurationFinishEnemyX() const { return _durationFinishEnemyX; }
    void SetDurationFinishEnemyX(float v) { _durationFinishEnemyX = v; }
    float DurationFinishPlayer() const { return _durationFinishPlayer; }
    void SetDurationFinishPlayer(float v) { _durationFinishPlayer = v; }
    float DurationFinishEnemy() const { return _durationFinishEnemy; }
    void SetDurationFinishEnemy(float v) { _durationFinishEnemy = v; }
    // Returns a copy, so changing a component of the result leaves the record as it was; pass a
    // whole new pair to the setter instead.
    Engine::Vector2 PercentUpEnemy() const { return _percentUpEnemy; }
    void SetPercentUpEnemy(Engine::Vector2 v) { _percentUpEnemy = v; }

    // A member left out of this list keeps its default whatever the content says.
    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _hpUpgradePlayer);
        ENGINE_SETTINGS_FIELD(f, _hpUpgradeEnemy);
        ENGINE_SETTINGS_FIELD(f, _stockHpPlayer);
        ENGINE_SETTINGS_FIELD(f, _stockhpEnemy);
        ENGINE_SETTINGS_FIELD(f, _durationPalm);
        ENGINE_SETTINGS_FIELD(f, _durationPalmEnemy);
        ENGINE_SETTINGS_FIELD(f, _durationPalmX);
        ENGINE_SETTINGS_FIELD(f, _durationPalmEnemyX);
        ENGINE_SETTINGS_FIELD(f, _durationFinishPlayerX);
        ENGINE_SETTINGS_FIELD(f, _durationFinishEnemyX);
        ENGINE_SETTINGS_FIELD(f, _durationFinishPlayer);
        ENGINE_SETTINGS_FIELD(f, _durationFinishEnemy);
        ENGINE_SETTINGS_FIELD(f, _percentUpEnemy);
    }
};

}  // namespace Jolvek
