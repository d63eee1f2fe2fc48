#pragma once
// The arena duel (a scene component of an arena scene): the boss duel's two
// fighters on the duel core, with the gym's numbers. When created it reads
// the battle record "BATTLE_INFO"; on its first frame it sets the fighters up
// (the player's health from the gym upgrades, the opponent's from the record,
// both with the full-health body size 9) and hooks every control of the duel
// panel, so a control that answers before the duel's start is heard; the
// finish camera's MiniGameEvents.OnFightJolvekGame then shows both sides'
// stock damage and health. The controls open the first turn themselves.
//
// The player's blow is the control's value times the gym damage. The
// opponent answers with the record's damage times a coefficient from
// _rangeDamageEnemy: the first row whose threshold (y) is at least a uniform
// draw in [0, 1] gives its x (1 when none does); a coefficient above 0.65
// strikes with impact 1, the strength is 2 above 0.8, 1 above 0.5, else 0.
// A win adds one to Saves.EnemySkinValue and raises MiniGameEvents.OnEndMiniGame
// _timeDurationFinishGame seconds after the final blow; a loss raises
// MiniGameEvents.OnLoseGame _timeDurationLoseGame seconds after it.
#include <memory>
#include <vector>

#include "core/settings/MetaConfig.h"
#include "core/settings/SettingsAssetRef.h"
#include "duels/BattleInfoScene.h"
#include "duels/DuelCore.h"
#include "duels/FightJolvekPanel.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/math/Vector2.h"

class FightJolvekMiniGameSystem : public DuelCore {
public:
    static constexpr const char* BattleName = "BATTLE_INFO";
    static constexpr int FULL_HEALTH_WEIGHT = 9;

    // The player's scored taps in the current arena duel.
    static inline int NumberTapPlayer = 0;

    // Set in the scene.
    SettingsAssetRef<Jolvek::MetaConfig> _metaConfig;
    Engine::Ref<FightJolvekPanel> _fightJolvekPanel;
    std::vector<Engine::Vector2> _rangeDamageEnemy;

    // The counter's coefficient for a draw r (1 when no row's threshold reaches r).
    static float DamageCoefficient(const std::vector<Engine::Vector2>& table, float r);
    // The coefficient of a uniform draw in [0, 1] from `random`.
    static float DrawDamageCoefficient(const std::vector<Engine::Vector2>& table, Engine::Random& random);
    // The opponent's blow for a coefficient: impact 1 above 0.65, else 0;
    // strength 2 above 0.8, 1 above 0.5, else 0.
    static int EnemyImpact(float coefficient) { return coefficient > 0.65f ? 1 : 0; }
    static int EnemyStrength(float coefficient) {
        return coefficient > 0.8f ? 2 : coefficient > 0.5f ? 1 : 0;
    }

    // The loaded battle record (none when the file was missing or damaged).
    const BattleInfoScene* BattleInfo() const { return _battleInfoScene.get(); }

    // The fighters' set-up with `weightPlayer` as the full-health body size.
    void OnJolvakFightStart(int weightPlayer);
    void FightJolvetStart();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    float PlayerBlow(float damage, int impact, int straightInpact, int praise,
                     const std::string& praiseText) override;
    void EnemyBlow() override;
    void DuelWon() override;
    void DuelLost() override;
    void OnPlayerStrike(int straightInpact) override;
    void OnPlayerLanded(int impact) override;
    void OnEnemyLanded(int impact) override;
    void OnEnemyAnswer() override;

private:
    const Jolvek::MetaConfig& MetaConfig() const;
    int HealthEnemy() const { return _battleInfoScene ? _battleInfoScene->HealthEnemy : 0; }
    int DamageEnemy() const { return _battleInfoScene ? _battleInfoScene->DamageEnemy : 0; }
    // The end event after `seconds`, as long as the scene lives.
    void RaiseLater(float seconds, Engine::Event<>& event);

    std::shared_ptr<BattleInfoScene> _battleInfoScene;
    float _enemyCoefficient = 1.0f;
    int _playerImpact = 0;
    Engine::Subscription _fightStart;
    Jolvek::MetaConfig _fallbackMetaConfig;
};
