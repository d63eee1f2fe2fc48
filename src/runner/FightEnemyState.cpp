/*
 * Plays out the fight along one of two paths chosen in Start by the record's death flag. The
 * surviving path waits for its animation time, creeps forward and leaves for a running or standing
 * state. The lost path is pushed back, then waits for the death notice that its own critical
 * damage is meant to bring. LogicUpdate tests the knock-back first, then death, then the end of
 * the bump, so their order decides which path acts.
 */
#include "runner/FightEnemyState.h"

#include <any>
#include <memory>

#include "core/ui/DataProvider.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "runner/DeadState.h"
#include "runner/IPlayerStateSwitcher.h"
#include "runner/IdleState.h"
#include "runner/ManagerSettings.h"
#include "runner/MovementFinish.h"
#include "runner/PhysicsMovement.h"
#include "runner/PlayerHandler.h"
#include "runner/RotateBase.h"

void FightEnemyState::Start(Data dataProvider) {
    _timeMove = Engine::Time::GameTime();
    _death = _player.OnDeadPlayer.Subscribe([this](PlayerHandler&) { OnDeadPlayer(); });
    if (dataProvider) {
        // A missing record leaves the stored one in place, so the pointer is tested before it is
        // copied.
        if (auto record = dataProvider->GetData<std::shared_ptr<EnemyFightByPlayer>>())
            _enemyFightByPlayer = *record;
        _isRun = dataProvider->GetData<bool>();
    }
    const AnimationState bump = _enemyFightByPlayer.TypeFightAss == ::TypeFightAss::Left
                                    ? AnimationState::PunchAssLeft
                                    : AnimationState::PunchAssRight;
    if (!_enemyFightByPlayer.IsDeath) {
        // Until the bump's timer fires the fight counts from its start, so a
        // second physics step in the same frame does not end it at once.
        _timeAnim = _timeMove;
        StartTimer("FightEnemyState.Bump", DURATION_PLAY_ANIM_FIGHT, [this, bump] {
            PlayAnimation(bump);
            _timeAnim = Engine::Time::GameTime();
        });
    } else {
        PlayAnimation(AnimationState::HitFall);
        _isDead = true;
        _lastPunchTime = Engine::Time::GameTime();
        StartTimer("FightEnemyState.CriticalDamage", DURATION_PLAY_ANIM, [this] {
            if (HealthSystem* health = _player.GetHealthSystem()) health->OnCriticalDamage();
        });
    }
}

void FightEnemyState::LogicUpdate() {
    const Jolvek::PlayerSettings& settings = ManagerSettings::OrDefault(_playerSettings);
    const float dt = Engine::Time::DeltaTime();
    const float now = Engine::Time::GameTime();
    Engine::Rigidbody* body = _player.GetRigitbody();
    // The initial punch time lies far in the past, so a fight that is not lost skips this block.
    // During the knock-back nothing below it runs.
    if (now - _lastPunchTime < settings.DurationPunchTime()) {
        if (body) {
            // At a force of 12 and a step of 0.02 s the body moves back 0.24. Its x is clamped so
            // that it stays on the track, and the velocity is cleared so that it adds nothing to
            // the push.
            Engine::Vector3 target =
                body->Position() - Engine::Vector3::Forward() * dt * settings.SpeedForcePunch();
            target.x = Engine::Mathf::Clamp(target.x, -settings.ClampX(), settings.ClampX());
            body->MovePosition(target);
            body->SetVelocity(Engine::Vector3::Zero());
        }
        if (Engine::Transform* root = _player.RootPlayer()) {
            // A step of 0.02 s turns a share of 0.2 toward the rival's direction; the clamp stops
            // steps longer than 0.1 s from overshooting.
            root->SetForward(Engine::Vector3::Lerp(root->Forward(), _enemyFightByPlayer.DirectionPlayer,
                                                   Engine::Mathf::Clamp01(dt * TURN_SPEED)));
            RotateBase::ClampForwardX(*root, FORWARD_X_LIMIT);
        }
        return;
    }
    // After the knock-back a lost fight only waits; leaving is up to the death handler.
    if (_isDead) return;
    if (now - _timeAnim > _durationAnima) {
        if (!_isRun) {
            _stateSwitcher.SwitchState<MovementFinish>();
            return;
        }
        if (TouchDirection(_touchInpit.Get()).x != 0.0f) {
            PlayAnimation(AnimationState::Run);
            _stateSwitcher.SwitchState<PhysicsMovement>();
        } else {
            PlayAnimation(AnimationState::Idle);
            _stateSwitcher.SwitchState<IdleState>();
        }
        return;
    }
    // Despite its name, this duration is the short wait before the creep begins, not its length.
    if (now - _timeMove > _durationStopMove && body) {
        const float v = _isRun ? settings.SpeedForwardFinish() : settings.SpeedForward();
        body->MovePosition(body->Position() +
                           Engine::Vector3(0.0f, 0.0f, v * Engine::Time::FixedDeltaTime()));
    }
}

// On the run the switch is immediate and carries no data. On the finish run the true passed later
// tells DeadState that this is the finish side.
void FightEnemyState::OnDeadPlayer() {
    if (_isRun) {
        _stateSwitcher.SwitchState<DeadState>();
        return;
    }
    PlayAnimation(AnimationState::StandUp);
    StartTimer("FightEnemyState.Lose", DURATION_PLAY_LOSE, [this] {
        PlayAnimation(AnimationState::Idle);
        _stateSwitcher.SwitchState<DeadState>(
            std::make_shared<Modules::UI::DataProvider>(std::initializer_list<std::any>{true}));
    });
}
