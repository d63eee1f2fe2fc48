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
#include <vector>

#include "core/settings/FightJolvekSettings.h"
#include "core/settings/SettingsAssetRef.h"
#include "duels/DuelCore.h"
#include "duels/FinishABObject.h"
#include "duels/FinishCameraController.h"
#include "duels/FinishCameraParamets.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Routine.h"

class FightJolvekSystem : public DuelCore {
public:
    static constexpr float TIME_DURATION_FIGHT_ENEMY = 2.2f;
    static constexpr float TIME_DURATION_FIGHT_LONG_ENEMY = 2.5f;

    // Set in the finish template.
    float TIME_DURATION_FIGHT = 0.8f;
    float TIME_DURATION_FIGHT_LONG = 0.8f;
    int _coinsWin = 250;
    float _timeDurationFinishGame = 0.5f;
    float _timeDurationLoseGame = 1.8f;
    SettingsAssetRef<Jolvek::FightJolvekSettings> _dataFight;
    Engine::Vector2 _rangeDamageEnemy{15.0f, 22.0f};
    FinishCameraParamets _finishCameraParametsEnemy, _finishCameraParametsPlayer;
    float _distanceForSlapper = 0.95f;
    std::vector<FinishABObject> _finishAb;
    Engine::Ref<FinishCameraController> _finishCameraController;

    // The duel's set-up for the character's weight.
    void OnJolvakFightStart(int weightPlayer);
    void FightJolvekGameInit();
    void FightJolvoStart();
    // The scenery variant of the boss-end number (variant 0 when it is out of range).
    void VisualFinish();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    float PlayerBlow(float damage, int impact, int straightInpact, int praise,
                     const std::string& praiseText) override;
    void EnemyBlow() override;
    float PlayerLandedPause(int impact) const override;
    float EnemyLandedPause(int impact) const override;
    void DuelWon() override;
    void DuelLost() override;
    Engine::VirtualCamera* FinishVirtualCamera() const override;
    void OnPlayerLanded(int impact) override;
    void OnEnemyLanded(int impact) override;
    void OnEnemyAnswer() override;
    void OnNextPlayerTurn() override;

private:
    const Jolvek::FightJolvekSettings& DataFight() const;
    // The winner's pose: at once in a butt duel, after the delay in a palm duel.
    void WinnerPose(JolvekHuman* winner, float palmDelay);
    Engine::Routine LevelStart();

    Engine::Subscription _fightStart, _finishGame;
    Jolvek::FightJolvekSettings _fallbackDataFight;
};
