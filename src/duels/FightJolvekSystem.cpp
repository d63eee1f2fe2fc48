/*
 * Runs the boss duel on top of DuelCore: it gives the fighters their health, turns gate and boss
 * rolls into damage, and handles the result. Two events drive it, and each handler drops its own
 * subscription first, so each runs once. FightJolvekGameInit has to come before FightJolvoStart,
 * because the first gives the fighters the health that the second puts on show. From then on the
 * work sits in the DuelCore overrides, where IsPalm switches on the extra steps of a palm duel.
 */
#include "duels/FightJolvekSystem.h"

#include <cmath>

#include "core/flow/GameEvents.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/saves/Saves.h"
#include "duels/FightJolvekPanel.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Timers.h"
#include "engine/scene/Wait.h"
#include "runner/AnimationState.h"
#include "services/AdvertisingAdapter.h"
#include "services/EventsAnalytics.h"

using Modules::Saves::Saves;

namespace {

// Used only in a palm duel, where the damage is a multiplier and not a percent.
constexpr float PALM_BLOW_SHARE = 0.55f;
constexpr float ASS_GROW_PER_WEIGHT = 0.3f;
// Compared with the rolled percent, not with health points. The default roll of 15 to 22 stays
// below it, so the flag of 1 in EnemyBlow needs a wider range set in the template.
constexpr float STRONG_ENEMY_BLOW = 33.0f;

}  // namespace

void FightJolvekSystem::Awake() {
    _fightStart = GameEvents::OnFightJolvekStart.Subscribe([this] { FightJolvoStart(); });
    _finishGame = GameEvents::OnFinishGame.Subscribe([this] { FightJolvekGameInit(); });
}

void FightJolvekSystem::OnDestroy() {
    // Both handlers capture this, so they are released before the core tears down.
    _fightStart = {};
    _finishGame = {};
    DuelCore::OnDestroy();
}

void FightJolvekSystem::Start() {
    StartCoroutine(LevelStart());
}

Engine::Routine FightJolvekSystem::LevelStart() {
    // The player's fighter stays active for the frame in which Start runs and is hidden on the
    // next one, until FightJolvekGameInit shows it again.
    co_await Engine::NextFrame();
    if (JolvekHuman* player = _jolvekPlayer.Get()) player->GetGameObject().SetActive(false);
    VisualFinish();
}

void FightJolvekSystem::FightJolvekGameInit() {
    // OnFinishGame can be raised more than once; without this a later one would refill both
    // fighters in mid-duel.
    _finishGame = {};
    if (JolvekHuman* player = _jolvekPlayer.Get()) player->GetGameObject().SetActive(true);
    // The weight stays 0 when there is no manager or character, and the duel is still set up. The
    // cast drops the fraction, so 87.9 becomes 87.
    int weight = 0;
    if (JolvoManager::GameManager* manager = JolvoManager::GameManager::Instance())
        if (PlayerHandler* handler = manager->PlayerHandler()) weight = int(handler->GetWeight());
    OnJolvakFightStart(weight);
}

void FightJolvekSystem::OnJolvakFightStart(int weightPlayer) {
    JolvekHuman* player = _jolvekPlayer.Get();
    JolvekHuman* enemy = _jolvekEnemy.Get();
    if (!player || !enemy) {
        Engine::Log::Error("The boss duel has no fighters.");
        return;
    }
    if (IsPalm()) {
        UsePalmTimings();
        player->overrideDistance = _distanceForSlapper;
    }
    // Rounded up, so a weight of 101 gives 30.3 and then 31. Both fighters get the same growth.
    float assGrow = std::ceil(float(weightPlayer) * ASS_GROW_PER_WEIGHT);
    const Jolvek::FightJolvekSettings& data = DataFight();
    int pushForce = Saves::LevelUpgradePushForce().Value();
    InitFighter(*player, data.StockHpPlayer() + pushForce * data.HpUpgradePlayer(), assGrow);
    int base = data.StockhpEnemy() + pushForce * data.HpUpgradeEnemy();
    // The share is a fraction of the base, not a percent, and the added part is cut to a whole
    // number: a base of 205 with a share of 0.1 adds 20 and gives 225.
    float share = Engine::Random::Shared().Range(data.PercentUpEnemy().x, data.PercentUpEnemy().y);
    InitFighter(*enemy, base + int(float(base) * share), assGrow);
    TraceDuel("setup", "player", 0.0f, 0);
}

void FightJolvekSystem::FightJolvoStart() {
    // Dropped before the checks below, so a start that fails on them is not tried again by a later
    // event.
    _fightStart = {};
    FightJolvekPanel* panel = FightJolvekPanel::Instance();
    JolvekHuman* player = _jolvekPlayer.Get();
    JolvekHuman* enemy = _jolvekEnemy.Get();
    if (!panel || !player || !enemy) {
        Engine::Log::Error("The boss duel cannot start: no duel panel or no fighters.");
        return;
    }
    BindControls(*panel);
    _isPlayerFight = true;
    enemy->UpdateHp();
    player->UpdateHp();
    ToActivFightPlayer();
}

// Returns the blow in health points, always measured against the boss's maximum health, so equal
// hits stay equal as its health falls.
float FightJolvekSystem::PlayerBlow(float damage, int, int, int praise, const std::string& praiseText) {
    JolvekHuman& player = *_jolvekPlayer.Get();
    float maxHp = _jolvekEnemy->GetMaxHP();
    if (IsPalm()) {
        // A strength of 0.5 against 200 health gives 0.5 x 0.55 x 200 = 55, and "-55" is shown in
        // place of the given praise text.
        float blow = damage * PALM_BLOW_SHARE * maxHp;
        player.UpdatePraise(praise, "-" + std::to_string(int(blow)));
        return blow;
    }
    player.UpdatePraise(praise, praiseText);
    // Here the damage is a percent: 40 against 200 health gives 80.
    return damage / 100.0f * maxHp;
}

void FightJolvekSystem::EnemyBlow() {
    // The roll is a percent of the player's maximum health: 20 against 150 takes 30.
    float r = Engine::Random::Shared().Range(_rangeDamageEnemy.x, _rangeDamageEnemy.y);
    _jolvekEnemy->UpdateDamage(r / 100.0f * _jolvekPlayer->GetMaxHP(), r > STRONG_ENEMY_BLOW ? 1 : 0);
}

void FightJolvekSystem::OnEnemyAnswer() {
    if (!IsPalm()) return;
    JolvekHuman& player = *_jolvekPlayer.Get();
    JolvekHuman& enemy = *_jolvekEnemy.Get();
    // Ends the override that was set at set-up or in OnEnemyLanded. The boss's own override is set
    // in OnPlayerLanded and ends in OnNextPlayerTurn.
    player.RemovePositionOverride();
    enemy.UpdatePraise(player.PraiseHuman(), "-" + std::to_string(int(enemy.GetDamage())));
}

void FightJolvekSystem::OnPlayerLanded(int impact) {
    if (!IsPalm()) return;
    _jolvekEnemy->overrideDistance = _distanceForSlapper;
    PalmAnswer(true, impact);
}

void FightJolvekSystem::OnEnemyLanded(int impact) {
    if (!IsPalm()) return;
    _jolvekPlayer->overrideDistance = _distanceForSlapper;
    PalmAnswer(false, impact);
}

void FightJolvekSystem::OnNextPlayerTurn() {
    if (IsPalm())
        if (JolvekHuman* enemy = _jolvekEnemy.Get()) enemy->RemovePositionOverride();
}

void FightJolvekSystem::DuelWon() {
    if (EventsAnalytics* analytics = EventsAnalytics::Instance())
        analytics->AnalyticsEventBossWin(LevelManager::Namelevel());
    // Progress is saved at the final blow, while the coins wait for the timer below.
    Saves::EnemySkinValue().Add(1);
    Saves::LevelComplete().Add(1);
    Saves::FightAssComplete().Add(1);
    WinnerPose(true);
    MoveFinishCamera(FinishVirtualCamera(), _finishCameraParametsPlayer);
    Engine::Timers::After(
        _timeDurationFinishGame,
        [coins = _coinsWin] {
            // The coins were copied when the timer was set, and the win is raised before the
            // interstitial is asked for.
            GameEvents::OnGameGateWin.Invoke(coins);
            if (Saves::IsInterstitialAdsPlacementBeforeWin() && Saves::SelectedTrySkinItem().Value().empty())
                AdvertisingAdapter::TryShowInterstitial("int_win");
        },
        {.scene = GetGameObject().GetScene(), .owner = this});
    if (EventsAnalytics* analytics = EventsAnalytics::Instance())
        analytics->AnalyticsEventBossFightResult(IsPalm(), true);
}

// A loss leaves alone the saved counters that DuelWon raises.
void FightJolvekSystem::DuelLost() {
    WinnerPose(false);
    MoveFinishCamera(FinishVirtualCamera(), _finishCameraParametsEnemy);
    Engine::Timers::After(_timeDurationLoseGame,
                          [] {
                              if (EventsAnalytics* analytics = EventsAnalytics::Instance())
                                  analytics->AnalyticsEventBossNotDefeated(LevelManager::Namelevel());
                              GameEvents::OnGameLose.Invoke();
                          },
                          {.scene = GetGameObject().GetScene(), .owner = this});
    if (EventsAnalytics* analytics = EventsAnalytics::Instance())
        analytics->AnalyticsEventBossFightResult(IsPalm(), false);
}
