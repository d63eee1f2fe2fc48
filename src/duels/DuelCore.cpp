#include "duels/DuelCore.h"

#include "duels/AimController.h"
#include "duels/FightGate.h"
#include "duels/FightJolvekPanel.h"
#include "duels/FinishCameraParamets.h"
#include "engine/camera/Recomposer.h"
#include "engine/camera/TrackedDollyBody.h"
#include "engine/core/Trace.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Timers.h"

void DuelCore::OnDestroy() {
    _stopGate = {};
    _fighterSubscriptions.Clear();
}

void DuelCore::InitFighter(JolvekHuman& fighter, int health, float assGrow) {
    fighter.Init(health, assGrow, _finishType);
    bool player = &fighter == _jolvekPlayer.Get();
    _fighterSubscriptions += fighter.OnAttack.Subscribe([this, player](float d, int i, int p, std::string t) {
        if (player)
            AttackPlayer(d, i, p, std::move(t));
        else
            AttackEnemy(d, i, p, std::move(t));
    });
    _fighterSubscriptions += fighter.OnDead.Subscribe([this, player] {
        if (player)
            DeadPlayer();
        else
            DeadEnemy();
    });
}

void DuelCore::BindControls(FightJolvekPanel& panel) {
    _fightGate = panel.GetFightGate();
    _fightAimGate = panel.GetAimGate();
    auto handler = [this](float d, int i, int s, int p, std::string t) {
        StopGate(d, i, s, p, std::move(t));
    };
    if (IsPalm()) {
        if (FightGate* gate = _fightGate.Get()) gate->OnHide();
        if (AimController* aim = _fightAimGate.Get()) _stopGate = aim->OnStopAim.Subscribe(handler);
    } else if (FightGate* gate = _fightGate.Get()) {
        _stopGate = gate->OnStopGate.Subscribe(handler);
    }
}

void DuelCore::ToActivFightPlayer() {
    _playerBlowPending = false;
    TraceDuel("turn", "player", 0.0f, 0);
    if (IsPalm()) {
        if (AimController* aim = _fightAimGate.Get()) aim->OnPlayAim();
    } else if (FightGate* gate = _fightGate.Get()) {
        gate->OnBonusGateMenu();
    }
}

void DuelCore::StopGate(float damage, int impact, int straightInpact, int praise, std::string praiseText) {
    JolvekHuman* player = _jolvekPlayer.Get();
    JolvekHuman* enemy = _jolvekEnemy.Get();
    if (_isComplete || _playerBlowPending || !player || !enemy) return;
    _playerBlowPending = true;
    float blow = PlayerBlow(damage, impact, straightInpact, praise, praiseText);
    player->UpdateDamage(blow, impact);
    player->UpdateImapct(enemy->IsCheckDead(int(blow)) ? MAX_IMAPCT : impact);
    TraceDuel("strike", "player", blow, player->ImpactHuman());
    player->JolvekFight();
}

void DuelCore::AttackPlayer(float damage, int impact, int, std::string) {
    JolvekHuman* enemy = _jolvekEnemy.Get();
    if (_isComplete || !enemy) return;
    OnPlayerLanded(impact);
    enemy->Damage(damage, impact);
    TraceDuel("blow", "player", damage, impact);
    if (_isComplete) TraceDuel("result", "player", 0.0f, 0);
    AfterTurn(PlayerLandedPause(impact), [this] { EnemyAnswer(); });
}

void DuelCore::EnemyAnswer() {
    JolvekHuman* player = _jolvekPlayer.Get();
    JolvekHuman* enemy = _jolvekEnemy.Get();
    if (!player || !enemy) return;
    EnemyBlow();
    if (player->IsCheckDead(int(enemy->GetDamage()))) enemy->UpdateImapct(MAX_IMAPCT);
    OnEnemyAnswer();
    TraceDuel("strike", "enemy", enemy->GetDamage(), enemy->ImpactHuman());
    enemy->JolvekFight();
    ToJolvekNext();
}

void DuelCore::AttackEnemy(float damage, int impact, int, std::string) {
    if (_isComplete) return;
    DamagePlayer(damage, impact);
}

void DuelCore::DamagePlayer(float damage, int impact) {
    JolvekHuman* player = _jolvekPlayer.Get();
    if (!player) return;
    OnEnemyLanded(impact);
    player->Damage(damage, impact);
    TraceDuel("blow", "enemy", damage, impact);
    if (_isComplete) TraceDuel("result", "enemy", 0.0f, 0);
    AfterTurn(EnemyLandedPause(impact), [this] {
        ToJolvekNext();
        ToActivFightPlayer();
        OnNextPlayerTurn();
    });
}

void DuelCore::ToJolvekNext() {
    if (_isComplete) return;
    _isPlayerFight = !_isPlayerFight;
    JolvekHuman* fighter = (_isPlayerFight ? _jolvekPlayer : _jolvekEnemy).Get();
    if (Engine::VirtualCamera* camera = _finishMoveCamera.Get(); camera && fighter)
        if (auto* dolly = camera->GetBody<Engine::TrackedDollyBody>())
            dolly->SetPathPosition(float(fighter->GetFightPoint()));
    if (Engine::VirtualCamera* camera = FinishVirtualCamera())
        camera->SetLookAt((_isPlayerFight ? _fightPointPlayer : _fightPointEnemy).Get());
}

void DuelCore::FightEnd() {
    _isComplete = true;
    Engine::Timers::Stop(DAMAGE_TIMER);
    _stopGate = {};
    if (!IsPalm())
        if (FightGate* gate = _fightGate.Get()) gate->OnHide();
}

void DuelCore::DeadPlayer() {
    if (_isComplete) return;
    FightEnd();
    DuelLost();
}

void DuelCore::DeadEnemy() {
    if (_isComplete) return;
    FightEnd();
    DuelWon();
}

void DuelCore::AfterTurn(float seconds, std::function<void()> action) {
    Engine::Timers::After(seconds,
                          [this, action = std::move(action)] {
                              if (!_isComplete) action();
                          },
                          {.name = DAMAGE_TIMER, .scene = GetGameObject().GetScene(), .owner = this});
}

void DuelCore::After(float seconds, std::function<void()> action) {
    Engine::Timers::After(seconds,
                          [this, action = std::move(action)] {
                              if (!_isComplete) action();
                          },
                          {.scene = GetGameObject().GetScene(), .owner = this});
}

void DuelCore::MoveFinishCamera(Engine::VirtualCamera* camera, const FinishCameraParamets& target) {
    if (!camera) return;
    Engine::Ref<Engine::Recomposer> recomposer = camera->GetComponent<Engine::Recomposer>();
    if (!recomposer) return;
    Engine::Timers::EveryFrame(
        [recomposer, target] {
            if (Engine::Recomposer* r = recomposer.Get()) {
                r->SetTilt(r->Tilt() + (target.Tint - r->Tilt()) * 0.1f);
                r->SetPan(r->Pan() + (target.Pan - r->Pan()) * 0.1f);
                r->SetZoomScale(r->ZoomScale() + (target.ZoomScale - r->ZoomScale()) * 0.1f);
            }
            return false;
        },
        {.name = FINISH_CAMERA_UPDATER, .scene = GetGameObject().GetScene(), .owner = this});
}

void DuelCore::TraceDuel(const char* event, const char* side, float damage, int impact) {
    JolvekHuman* player = _jolvekPlayer.Get();
    JolvekHuman* enemy = _jolvekEnemy.Get();
    Engine::Trace::Fields fields = {{"event", event},
                                    {"side", side},
                                    {"player", player ? player->GetHealth() : 0.0f},
                                    {"enemy", enemy ? enemy->GetHealth() : 0.0f}};
    if (std::string_view(event) != "result") {
        fields["damage"] = damage;
        fields["impact"] = impact;
    } else {
        fields["result"] = std::string_view(side) == "player" ? "won" : "lost";
    }
    Engine::Trace::Write("duel", std::move(fields));
}
