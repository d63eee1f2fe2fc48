/*
 * Runs a duel as a chain of events and timers, with no per-frame update of the turn. A control's
 * value enters at StopGate, which loads the player's fighter and lets it strike; the fighter's
 * OnAttack then applies the damage and schedules the opponent's answer, whose own OnAttack leads
 * back to the next player turn. Two flags keep the chain in order: _playerBlowPending admits one
 * control value per turn, and _isComplete silences whatever arrives after a death. The fighters
 * and _finishType have to be set before InitFighter and the binding methods run, because these
 * choose their handlers from them.
 */
#include "duels/DuelCore.h"

#include "core/saves/Saves.h"
#include "duels/AimController.h"
#include "duels/FightGate.h"
#include "duels/FightJolvekPanel.h"
#include "duels/FinishCameraParamets.h"
#include "engine/camera/Recomposer.h"
#include "engine/camera/TrackedDollyBody.h"
#include "engine/core/Trace.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Timers.h"

namespace {

// These replace the default 0.8 second pauses after a light and a strong blow of the player.
constexpr float PALM_FIGHT = 1.3f;
constexpr float PALM_FIGHT_LONG = 1.5f;

}  // namespace

// The handlers capture a plain this, so they must be gone before the component is.
void DuelCore::OnDestroy() {
    _stopGate.Clear();
    _fighterSubscriptions.Clear();
}

Engine::VirtualCamera* DuelCore::FinishVirtualCamera() const {
    const FinishCameraController* camera = _finishCameraController.Get();
    return camera ? camera->VirtualCamera() : nullptr;
}

// The fallback is a member, so the returned reference stays valid as long as this component, even
// when no settings asset is set.
const Jolvek::FightJolvekSettings& DuelCore::DataFight() const {
    const Jolvek::FightJolvekSettings* settings = _dataFight.Get();
    return settings ? *settings : _fallbackDataFight;
}

void DuelCore::VisualFinish() {
    // Everything is switched off first, so just the chosen variant ends up visible, whatever the
    // scene had active.
    for (FinishABObject& variant : _finishAb) {
        if (variant.Finish) variant.Finish->SetActive(false);
        if (variant.Pedestrian) variant.Pedestrian->SetActive(false);
    }
    if (_finishAb.empty()) return;
    int number = Modules::Saves::Saves::GetNumberValueBossEnd();
    // With three variants, numbers 0 to 2 pick their own, while 3 or -1 falls back to 0.
    size_t index = number >= 0 && size_t(number) < _finishAb.size() ? size_t(number) : 0;
    if (_finishAb[index].Finish) _finishAb[index].Finish->SetActive(true);
    if (_finishAb[index].Pedestrian) _finishAb[index].Pedestrian->SetActive(true);
}

void DuelCore::UsePalmTimings() {
    TIME_DURATION_FIGHT = PALM_FIGHT;
    TIME_DURATION_FIGHT_LONG = PALM_FIGHT_LONG;
}

float DuelCore::PlayerLandedPause(int impact) const {
    return impact < 1 ? TIME_DURATION_FIGHT : TIME_DURATION_FIGHT_LONG;
}

// Outside a palm duel both sides share the same two pauses; a palm duel uses the fixed enemy
// constants, which UsePalmTimings leaves alone.
float DuelCore::EnemyLandedPause(int impact) const {
    if (IsPalm()) return impact >= 1 ? TIME_DURATION_FIGHT_LONG_ENEMY : TIME_DURATION_FIGHT_ENEMY;
    return impact >= 1 ? TIME_DURATION_FIGHT_LONG : TIME_DURATION_FIGHT;
}

void DuelCore::InitFighter(JolvekHuman& fighter, int health, float assGrow) {
    fighter.Init(health, assGrow, _finishType);
    // The side is decided once, by address, so _jolvekPlayer must already refer to its fighter
    // here; otherwise the player's blows would be handled as the opponent's. Subscriptions are
    // added and not replaced, so call this once for each fighter.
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
    // The palm duel is played with the aiming ring alone, so the gate is hidden and gets no
    // listener. In the other kinds only the gate is heard.
    if (IsPalm()) {
        if (FightGate* gate = _fightGate.Get()) gate->OnHide();
        if (AimController* aim = _fightAimGate.Get()) _stopGate += aim->OnStopAim.Subscribe(handler);
    } else if (FightGate* gate = _fightGate.Get()) {
        _stopGate += gate->OnStopGate.Subscribe(handler);
    }
}

void DuelCore::BindEveryControl(FightJolvekPanel& panel, float gateDamage) {
    _everyControl = true;
    // Dropping earlier listeners first keeps each control subscribed once, even if BindControls
    // ran before.
    _stopGate.Clear();
    _fightGate = panel.GetFightGate();
    _fightAimGate = panel.GetAimGate();
    auto handler = [this](float d, int i, int s, int p, std::string t) {
        StopGate(d, i, s, p, std::move(t));
    };
    if (FightGate* gate = _fightGate.Get()) {
        gate->InitGate(gateDamage);
        _stopGate += gate->OnStopGate.Subscribe(handler);
    }
    if (AimController* aim = _fightAimGate.Get()) _stopGate += aim->OnStopAim.Subscribe(handler);
}

void DuelCore::ToActivFightPlayer() {
    // Cleared before a control opens, or StopGate would ignore the value of the new turn.
    _playerBlowPending = false;
    TraceDuel("turn", "player", 0.0f, 0);
    // Both controls may be open at once; the first to report scores the blow and StopGate drops
    // the other's value.
    if (_everyControl) {
        if (FightGate* gate = _fightGate.Get()) gate->OnBonusGateMenu();
        if (AimController* aim = _fightAimGate.Get()) aim->OnPlayAim();
    } else if (IsPalm()) {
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
    // PlayerBlow turns the control's value into the real damage, so it has to come before the
    // fighter is loaded and the kill check is made.
    float blow = PlayerBlow(damage, impact, straightInpact, praise, praiseText);
    player->UpdateDamage(blow, impact);
    // A blow that will kill is raised to the strongest impact, 2, whatever the control gave. The
    // check uses whole points, so a blow of 30.7 is tested as 30.
    player->UpdateImapct(enemy->IsCheckDead(int(blow)) ? MAX_IMAPCT : impact);
    OnPlayerStrike(straightInpact);
    TraceDuel("strike", "player", blow, player->ImpactHuman());
    player->JolvekFight();
}

void DuelCore::AttackPlayer(float damage, int impact, int, std::string) {
    JolvekHuman* enemy = _jolvekEnemy.Get();
    if (_isComplete || !enemy) return;
    OnPlayerLanded(impact);
    // A killing blow raises OnDead inside this call, so _isComplete can change between this line
    // and the test below.
    enemy->Damage(damage, impact);
    TraceDuel("blow", "player", damage, impact);
    if (_isComplete) TraceDuel("result", "player", 0.0f, 0);
    // Also scheduled after a killing blow, when FightEnd has already stopped the older pauses; the
    // check inside AfterTurn then makes it do nothing.
    AfterTurn(PlayerLandedPause(impact), [this] { EnemyAnswer(); });
}

void DuelCore::EnemyAnswer() {
    JolvekHuman* player = _jolvekPlayer.Get();
    JolvekHuman* enemy = _jolvekEnemy.Get();
    if (!player || !enemy) return;
    // Stores the opponent's damage, which the kill check in the next line reads back.
    EnemyBlow();
    if (player->IsCheckDead(int(enemy->GetDamage()))) enemy->UpdateImapct(MAX_IMAPCT);
    OnEnemyAnswer();
    TraceDuel("strike", "enemy", enemy->GetDamage(), enemy->ImpactHuman());
    enemy->JolvekFight();
    // The turn flips as the opponent strikes, not when the player's blow landed, so the camera
    // stays with the player through the pause.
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
    // The turn goes back to the player before the control opens, so the camera already faces the
    // right side and OnNextPlayerTurn finds the control open.
    AfterTurn(EnemyLandedPause(impact), [this] {
        ToJolvekNext();
        ToActivFightPlayer();
        OnNextPlayerTurn();
    });
}

void DuelCore::ToJolvekNext() {
    if (_isComplete) return;
    // The flip happens even when a camera or fighter is absent; only the camera moves are skipped.
    _isPlayerFight = !_isPlayerFight;
    JolvekHuman* fighter = (_isPlayerFight ? _jolvekPlayer : _jolvekEnemy).Get();
    if (Engine::VirtualCamera* camera = _finishMoveCamera.Get(); camera && fighter)
        if (auto* dolly = camera->GetBody<Engine::TrackedDollyBody>())
            dolly->SetPathPosition(float(fighter->GetFightPoint()));
    if (Engine::VirtualCamera* camera = FinishVirtualCamera())
        camera->SetLookAt((_isPlayerFight ? _fightPointPlayer : _fightPointEnemy).Get());
}

void DuelCore::FightEnd() {
    // Set before anything else, so the ending hooks and late callbacks already see the duel as
    // over.
    _isComplete = true;
    Engine::Timers::Stop(DAMAGE_TIMER);
    _stopGate.Clear();
    // A palm duel bound by BindControls has hidden its gate from the start, so there is nothing to
    // hide here.
    if (_everyControl || !IsPalm())
        if (FightGate* gate = _fightGate.Get()) gate->OnHide();
}

void DuelCore::DeadPlayer() {
    if (_isComplete) return;
    FightEnd();
    DuelLost();
}

void DuelCore::DeadEnemy() {
    // The first death decides the duel; a later one can't call a second ending.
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
    // This timer has no name, so FightEnd does not stop it; the check when it fires is what
    // silences it.
    Engine::Timers::After(seconds,
                          [this, action = std::move(action)] {
                              if (!_isComplete) action();
                          },
                          {.scene = GetGameObject().GetScene(), .owner = this});
}

void DuelCore::WinnerPose(bool playerWon) {
    Engine::Ref<JolvekHuman> fighter = playerWon ? _jolvekPlayer : _jolvekEnemy;
    Engine::Ref<Engine::VirtualCamera> camera = FinishVirtualCamera();
    if (!IsPalm()) {
        if (fighter) fighter->Win(camera.Get());
        return;
    }
    const Jolvek::FightJolvekSettings& data = DataFight();
    const bool light = fighter && fighter->ImpactHuman() == 0;
    const float delay = playerWon ? (light ? data.DurationFinishPlayer() : data.DurationFinishPlayerX())
                                  : (light ? data.DurationFinishEnemy() : data.DurationFinishEnemyX());
    // Uses the timer directly because After would drop the pose once FightEnd has run. The
    // references are captured and tested again, since the fighter may be gone when the delay ends.
    Engine::Timers::After(delay,
                          [fighter, camera] {
                              if (fighter) fighter->Win(camera.Get());
                          },
                          {.scene = GetGameObject().GetScene(), .owner = this});
}

void DuelCore::PalmAnswer(bool player, int impact) {
    const Jolvek::FightJolvekSettings& data = DataFight();
    const float delay = player ? (impact == 0 ? data.DurationPalm() : data.DurationPalmX())
                               : (impact == 0 ? data.DurationPalmEnemy() : data.DurationPalmEnemyX());
    After(delay, [this, player] {
        // The fighter is looked up when the timer fires, not when it is set.
        if (JolvekHuman* fighter = (player ? _jolvekPlayer : _jolvekEnemy).Get()) fighter->PunchPalm();
    });
}

void DuelCore::MoveFinishCamera(Engine::VirtualCamera* camera, const FinishCameraParamets& target) {
    if (!camera) return;
    Engine::Ref<Engine::Recomposer> recomposer = camera->GetComponent<Engine::Recomposer>();
    if (!recomposer) return;
    Engine::Timers::EveryFrame(
        [recomposer, target] {
            if (Engine::Recomposer* r = recomposer.Get()) {
                // Each frame covers a tenth of what is left, so a zoom going from 1 to 2 passes
                // 1.1, 1.19 and 1.271. The pace therefore depends on the frame rate.
                r->SetTilt(r->Tilt() + (target.Tint - r->Tilt()) * 0.1f);
                r->SetPan(r->Pan() + (target.Pan - r->Pan()) * 0.1f);
                r->SetZoomScale(r->ZoomScale() + (target.ZoomScale - r->ZoomScale()) * 0.1f);
            }
            // Returning false keeps the updater running, even after the framing is practically
            // reached.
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
    // Compared as text, since comparing two char pointers would compare addresses. A result names
    // the side that struck last, so "player" is written as won and "enemy" as lost, without damage
    // or impact.
    if (std::string_view(event) != "result") {
        fields["damage"] = damage;
        fields["impact"] = impact;
    } else {
        fields["result"] = std::string_view(side) == "player" ? "won" : "lost";
    }
    Engine::Trace::Write("duel", std::move(fields));
}
