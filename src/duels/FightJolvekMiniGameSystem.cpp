/*
 * Supplies the arena's numbers and outcomes to the turn hooks of DuelCore. Awake loads the battle
 * record and subscribes to the start event, Start prepares the fighters and controls, and
 * FightJolvetStart later shows the panel and marks the fight as begun. Within a turn, values pass
 * between hooks through fields: OnPlayerLanded stores the impact and EnemyBlow the drawn
 * coefficient, and OnEnemyAnswer reads both. A finished duel poses the winner, moves the camera
 * and raises its end event after a delay.
 */
#include "duels/FightJolvekMiniGameSystem.h"

#include "core/saves/Saves.h"
#include "core/saves/Serializer.h"
#include "duels/FightGate.h"
#include "duels/MiniGameEvents.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Timers.h"
#include "services/EventsMetaTutorial.h"

using Modules::Saves::Saves;

namespace {

constexpr int TUTORIAL_ARENA_OPENED = 2;
constexpr int TUTORIAL_ARENA_FOUGHT = 3;

}  // namespace

float FightJolvekMiniGameSystem::DamageCoefficient(const std::vector<Engine::Vector2>& table, float r) {
    // Rows must be in ascending order of y, because the search stops at the first match. A row's
    // chance is its y minus the previous one: thresholds 0.3 and 0.8 give the second row half of
    // the draws.
    for (const Engine::Vector2& row : table)
        if (row.y >= r) return row.x;
    return 1.0f;
}

float FightJolvekMiniGameSystem::DrawDamageCoefficient(const std::vector<Engine::Vector2>& table,
                                                       Engine::Random& random) {
    return DamageCoefficient(table, random.Range(0.0f, 1.0f));
}

const Jolvek::MetaConfig& FightJolvekMiniGameSystem::MetaConfig() const {
    const Jolvek::MetaConfig* config = _metaConfig.Get();
    // The fallback is a member, so the returned reference stays valid as long as this component
    // does.
    return config ? *config : _fallbackMetaConfig;
}

void FightJolvekMiniGameSystem::Awake() {
    // The record type is registered before the load that needs it. If the load fails,
    // HealthEnemy() and DamageEnemy() both return 0.
    BattleInfoScene::Register();
    _battleInfoScene = Modules::Saves::Serializer::Load<BattleInfoScene>(BattleName);
    if (!_battleInfoScene)
        Engine::Log::Error("The arena duel has no battle record; the opponent has no health.");
    // The counter is static and outlives the scene, so it is reset here and again in OnDestroy.
    NumberTapPlayer = 0;
    _fightStart = MiniGameEvents::OnFightJolvekGame.Subscribe([this] { FightJolvetStart(); });
}

void FightJolvekMiniGameSystem::OnDestroy() {
    // The handler captures this, so the subscription is dropped before the component goes away.
    _fightStart = {};
    NumberTapPlayer = 0;
    DuelCore::OnDestroy();
}

void FightJolvekMiniGameSystem::Start() {
    if (Saves::BuildTutorialMiniGame().Value() == TUTORIAL_ARENA_OPENED) {
        // Moving the saved value on makes the step report happen once; later arena duels fail the
        // check above.
        Saves::BuildTutorialMiniGame().SetValue(TUTORIAL_ARENA_FOUGHT);
        EventsMetaTutorial::ReportStepComplete(EventsMetaTutorial::STEP9_MINI_GAMES);
    }
    VisualFinish();
    if (JolvekHuman* player = _jolvekPlayer.Get()) player->GetGameObject().SetActive(true);
    OnJolvakFightStart(FULL_HEALTH_WEIGHT);
}

void FightJolvekMiniGameSystem::OnJolvakFightStart(int weightPlayer) {
    JolvekHuman* player = _jolvekPlayer.Get();
    JolvekHuman* enemy = _jolvekEnemy.Get();
    if (!player || !enemy) {
        Engine::Log::Error("The arena duel has no fighters.");
        return;
    }
    if (IsPalm()) UsePalmTimings();
    InitFighter(*player, MetaConfig().GetCurrentHealth(), float(weightPlayer));
    InitFighter(*enemy, HealthEnemy(), float(weightPlayer));
    // The controls may answer from their first frame: they are heard from the set-up on.
    if (FightJolvekPanel* panel = _fightJolvekPanel.Get())
        BindEveryControl(*panel, float(MetaConfig().GetCurrentDamage()));
    else
        Engine::Log::Error("The arena duel has no duel panel.");
    TraceDuel("setup", "player", 0.0f, 0);
}

void FightJolvekMiniGameSystem::FightJolvetStart() {
    // Dropping the subscription makes the start one-shot: raising the event again does not restart
    // the duel.
    _fightStart = {};
    JolvekHuman* player = _jolvekPlayer.Get();
    JolvekHuman* enemy = _jolvekEnemy.Get();
    if (FightJolvekPanel* panel = _fightJolvekPanel.Get()) panel->GetGameObject().SetActive(true);
    if (!player || !enemy) return;
    _isPlayerFight = true;
    player->UpdateStockDamage(MetaConfig().GetCurrentDamage());
    enemy->UpdateStockDamage(DamageEnemy());
    enemy->UpdateHp();
    player->UpdateHp();
}

float FightJolvekMiniGameSystem::PlayerBlow(float damage, int, int, int praise,
                                            const std::string& praiseText) {
    ++NumberTapPlayer;
    _jolvekPlayer->UpdatePraise(praise, praiseText);
    // The control's value acts as a factor: gym damage 20 and a value of 1.5 make a blow of 30.
    return float(MetaConfig().GetCurrentDamage()) * damage;
}

void FightJolvekMiniGameSystem::OnPlayerStrike(int straightInpact) {
    _jolvekPlayer->UpdatePunchStaight(straightInpact);
}

void FightJolvekMiniGameSystem::OnPlayerLanded(int impact) {
    // Kept until OnEnemyAnswer, which passes it to the player's fighter.
    _playerImpact = impact;
    if (IsPalm()) PalmAnswer(true, impact);
}

void FightJolvekMiniGameSystem::EnemyBlow() {
    // Drawn once per blow and kept, so that the strength chosen in OnEnemyAnswer matches this
    // damage and impact. A coefficient of 1.5 on damage 10 gives 15, impact 1 and strength 2.
    _enemyCoefficient = DrawDamageCoefficient(_rangeDamageEnemy, Engine::Random::Shared());
    _jolvekEnemy->UpdateDamage(_enemyCoefficient * float(DamageEnemy()), EnemyImpact(_enemyCoefficient));
}

void FightJolvekMiniGameSystem::OnEnemyAnswer() {
    JolvekHuman& player = *_jolvekPlayer.Get();
    JolvekHuman& enemy = *_jolvekEnemy.Get();
    player.RemovePositionOverride();
    player.UpdateImapct(_playerImpact);
    enemy.UpdatePunchStaight(EnemyStrength(_enemyCoefficient));
    // The cast drops the fraction, so damage of 12.5 reads "-12".
    enemy.UpdatePraise(player.PraiseHuman(), "-" + std::to_string(int(enemy.GetDamage())));
}

void FightJolvekMiniGameSystem::OnEnemyLanded(int impact) {
    if (IsPalm()) PalmAnswer(false, impact);
}

void FightJolvekMiniGameSystem::RaiseLater(float seconds, Engine::Event<>& event) {
    // The event is captured by reference and must still exist when the timer fires; both callers
    // pass a member of MiniGameEvents.
    Engine::Timers::After(seconds, [&event] { event.Invoke(); },
                          {.scene = GetGameObject().GetScene(), .owner = this});
}

void FightJolvekMiniGameSystem::DuelWon() {
    WinnerPose(true);
    // Counted at once, not with the delayed event, so the win does not depend on the timer firing.
    Saves::EnemySkinValue().Add(1);
    MoveFinishCamera(FinishVirtualCamera(), _finishCameraParametsPlayer);
    RaiseLater(_timeDurationFinishGame, MiniGameEvents::OnEndMiniGame);
}

void FightJolvekMiniGameSystem::DuelLost() {
    WinnerPose(false);
    MoveFinishCamera(FinishVirtualCamera(), _finishCameraParametsEnemy);
    RaiseLater(_timeDurationLoseGame, MiniGameEvents::OnLoseGame);
}
