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

constexpr float PALM_BLOW_SHARE = 0.55f;
constexpr float ASS_GROW_PER_WEIGHT = 0.3f;
constexpr float PALM_FIGHT = 1.3f;
constexpr float PALM_FIGHT_LONG = 1.5f;
constexpr float STRONG_ENEMY_BLOW = 33.0f;

}  // namespace

Engine::VirtualCamera* FightJolvekSystem::FinishVirtualCamera() const {
    const FinishCameraController* camera = _finishCameraController.Get();
    return camera ? camera->VirtualCamera() : nullptr;
}

const Jolvek::FightJolvekSettings& FightJolvekSystem::DataFight() const {
    const Jolvek::FightJolvekSettings* settings = _dataFight.Get();
    return settings ? *settings : _fallbackDataFight;
}

void FightJolvekSystem::Awake() {
    _fightStart = GameEvents::OnFightJolvekStart.Subscribe([this] { FightJolvoStart(); });
    _finishGame = GameEvents::OnFinishGame.Subscribe([this] { FightJolvekGameInit(); });
}

void FightJolvekSystem::OnDestroy() {
    _fightStart = {};
    _finishGame = {};
    DuelCore::OnDestroy();
}

void FightJolvekSystem::Start() {
    StartCoroutine(LevelStart());
}

Engine::Routine FightJolvekSystem::LevelStart() {
    co_await Engine::NextFrame();
    if (JolvekHuman* player = _jolvekPlayer.Get()) player->GetGameObject().SetActive(false);
    VisualFinish();
}

void FightJolvekSystem::VisualFinish() {
    for (FinishABObject& variant : _finishAb) {
        if (variant.Finish) variant.Finish->SetActive(false);
        if (variant.Pedestrian) variant.Pedestrian->SetActive(false);
    }
    if (_finishAb.empty()) return;
    int number = Saves::GetNumberValueBossEnd();
    size_t index = number >= 0 && size_t(number) < _finishAb.size() ? size_t(number) : 0;
    if (_finishAb[index].Finish) _finishAb[index].Finish->SetActive(true);
    if (_finishAb[index].Pedestrian) _finishAb[index].Pedestrian->SetActive(true);
}

void FightJolvekSystem::FightJolvekGameInit() {
    _finishGame = {};
    if (JolvekHuman* player = _jolvekPlayer.Get()) player->GetGameObject().SetActive(true);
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
        TIME_DURATION_FIGHT = PALM_FIGHT;
        TIME_DURATION_FIGHT_LONG = PALM_FIGHT_LONG;
        player->overrideDistance = _distanceForSlapper;
    }
    float assGrow = std::ceil(float(weightPlayer) * ASS_GROW_PER_WEIGHT);
    const Jolvek::FightJolvekSettings& data = DataFight();
    int pushForce = Saves::LevelUpgradePushForce().Value();
    InitFighter(*player, data.StockHpPlayer() + pushForce * data.HpUpgradePlayer(), assGrow);
    int base = data.StockhpEnemy() + pushForce * data.HpUpgradeEnemy();
    float share = Engine::Random::Shared().Range(data.PercentUpEnemy().x, data.PercentUpEnemy().y);
    InitFighter(*enemy, base + int(float(base) * share), assGrow);
    TraceDuel("setup", "player", 0.0f, 0);
}

void FightJolvekSystem::FightJolvoStart() {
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

float FightJolvekSystem::PlayerBlow(float damage, int, int, int praise, const std::string& praiseText) {
    JolvekHuman& player = *_jolvekPlayer.Get();
    float maxHp = _jolvekEnemy->GetMaxHP();
    if (IsPalm()) {
        float blow = damage * PALM_BLOW_SHARE * maxHp;
        player.UpdatePraise(praise, "-" + std::to_string(int(blow)));
        return blow;
    }
    player.UpdatePraise(praise, praiseText);
    return damage / 100.0f * maxHp;
}

void FightJolvekSystem::EnemyBlow() {
    float r = Engine::Random::Shared().Range(_rangeDamageEnemy.x, _rangeDamageEnemy.y);
    _jolvekEnemy->UpdateDamage(r / 100.0f * _jolvekPlayer->GetMaxHP(), r > STRONG_ENEMY_BLOW ? 1 : 0);
}

void FightJolvekSystem::OnEnemyAnswer() {
    if (!IsPalm()) return;
    JolvekHuman& player = *_jolvekPlayer.Get();
    JolvekHuman& enemy = *_jolvekEnemy.Get();
    player.RemovePositionOverride();
    enemy.UpdatePraise(player.PraiseHuman(), "-" + std::to_string(int(enemy.GetDamage())));
}

float FightJolvekSystem::PlayerLandedPause(int impact) const {
    return impact < 1 ? TIME_DURATION_FIGHT : TIME_DURATION_FIGHT_LONG;
}

float FightJolvekSystem::EnemyLandedPause(int impact) const {
    if (IsPalm()) return impact >= 1 ? TIME_DURATION_FIGHT_LONG_ENEMY : TIME_DURATION_FIGHT_ENEMY;
    return impact >= 1 ? TIME_DURATION_FIGHT_LONG : TIME_DURATION_FIGHT;
}

void FightJolvekSystem::OnPlayerLanded(int impact) {
    if (!IsPalm()) return;
    _jolvekEnemy->overrideDistance = _distanceForSlapper;
    const Jolvek::FightJolvekSettings& data = DataFight();
    After(impact == 0 ? data.DurationPalm() : data.DurationPalmX(), [this] {
        if (JolvekHuman* player = _jolvekPlayer.Get()) player->PunchPalm();
    });
}

void FightJolvekSystem::OnEnemyLanded(int impact) {
    if (!IsPalm()) return;
    _jolvekPlayer->overrideDistance = _distanceForSlapper;
    const Jolvek::FightJolvekSettings& data = DataFight();
    After(impact == 0 ? data.DurationPalmEnemy() : data.DurationPalmEnemyX(), [this] {
        if (JolvekHuman* enemy = _jolvekEnemy.Get()) enemy->PunchPalm();
    });
}

void FightJolvekSystem::OnNextPlayerTurn() {
    if (IsPalm())
        if (JolvekHuman* enemy = _jolvekEnemy.Get()) enemy->RemovePositionOverride();
}

void FightJolvekSystem::WinnerPose(JolvekHuman* winner, float palmDelay) {
    Engine::Ref<JolvekHuman> fighter = winner;
    Engine::Ref<Engine::VirtualCamera> camera = FinishVirtualCamera();
    if (!IsPalm()) {
        if (winner) winner->Win(camera.Get());
        return;
    }
    Engine::Timers::After(palmDelay,
                          [fighter, camera] {
                              if (fighter) fighter->Win(camera.Get());
                          },
                          {.scene = GetGameObject().GetScene(), .owner = this});
}

void FightJolvekSystem::DuelWon() {
    if (EventsAnalytics* analytics = EventsAnalytics::Instance())
        analytics->AnalyticsEventBossWin(LevelManager::Namelevel());
    Saves::EnemySkinValue().Add(1);
    Saves::LevelComplete().Add(1);
    Saves::FightAssComplete().Add(1);
    const Jolvek::FightJolvekSettings& data = DataFight();
    JolvekHuman* player = _jolvekPlayer.Get();
    WinnerPose(player, player && player->ImpactHuman() == 0 ? data.DurationFinishPlayer()
                                                            : data.DurationFinishPlayerX());
    MoveFinishCamera(FinishVirtualCamera(), _finishCameraParametsPlayer);
    Engine::Timers::After(
        _timeDurationFinishGame,
        [coins = _coinsWin] {
            GameEvents::OnGameGateWin.Invoke(coins);
            if (Saves::IsInterstitialAdsPlacementBeforeWin() && Saves::SelectedTrySkinItem().Value().empty())
                AdvertisingAdapter::TryShowInterstitial("int_win");
        },
        {.scene = GetGameObject().GetScene(), .owner = this});
    if (EventsAnalytics* analytics = EventsAnalytics::Instance())
        analytics->AnalyticsEventBossFightResult(IsPalm(), true);
}

void FightJolvekSystem::DuelLost() {
    const Jolvek::FightJolvekSettings& data = DataFight();
    JolvekHuman* enemy = _jolvekEnemy.Get();
    WinnerPose(enemy,
               enemy && enemy->ImpactHuman() == 0 ? data.DurationFinishEnemy() : data.DurationFinishEnemyX());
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
