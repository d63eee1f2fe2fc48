#pragma once
// The boss duel (a scene component on the boss finish). When the character
// crosses the boss finish's line (GameEvents.OnFinishGame) the duel is set up:
// the player's fighter appears with a health of the push-force upgrade level
// and the character's body size, the boss with a little more; once the duel
// panel has opened (GameEvents.OnFightJolvekStart) the turns run on the duel
// core. The gate's damage is a percent of the boss's health (the aiming
// ring's strength x 0.55 of it in a palm duel); the boss answers with a random
// 15-22 percent of the player's health. A win adds one to the levels won and
// pays _coinsWin coins through GameEvents.OnGameGateWin _timeDurationFinishGame
// seconds after the final blow; a loss raises GameEvents.OnGameLose
// _timeDurationLoseGame seconds after it. With the interstitial placed before
// the win (and no skin on trial) the win also asks for the interstitial
// "int_win".
#include "duels/DuelCore.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Routine.h"

class FightJolvekSystem : public DuelCore {
public:
    // Set in the finish template.
    int _coinsWin = 250;
    Engine::Vector2 _rangeDamageEnemy{15.0f, 22.0f};
    float _distanceForSlapper = 0.95f;

    // The duel's set-up for the character's weight.
    void OnJolvakFightStart(int weightPlayer);
    void FightJolvekGameInit();
    void FightJolvoStart();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    float PlayerBlow(float damage, int impact, int straightInpact, int praise,
                     const std::string& praiseText) override;
    void EnemyBlow() override;
    void DuelWon() override;
    void DuelLost() override;
    void OnPlayerLanded(int impact) override;
    void OnEnemyLanded(int impact) override;
    void OnEnemyAnswer() override;
    void OnNextPlayerTurn() override;

private:
    Engine::Routine LevelStart();

    Engine::Subscription _fightStart, _finishGame;
};
