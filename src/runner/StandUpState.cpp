/*
 * Plays a knock-down as a sequence driven by two flags and one clock. Start reads the hit record
 * and arms a timer; when it fires, Hit raises both flags and sets the clock. LogicUpdate then runs
 * the knock-back while _isFallPunch is up, and after it either the death or the wait for standing
 * up. Stop lowers both flags, so the next entry waits for its own Hit.
 */
#include "runner/StandUpState.h"

#include "core/ui/IDataProvider.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "runner/DeadState.h"
#include "runner/IPlayerStateSwitcher.h"
#include "runner/ManagerSettings.h"
#include "runner/PlayerHandler.h"
#include "runner/obstacles/EnemyFightByPlayer.h"

void StandUpState::Start(Data dataProvider) {
    // Reset on each entry, since an earlier push with negative z may have left the front-fall pair
    // here.
    _animationStateHit = AnimationState::HitFall;
    _animationStateStand = AnimationState::StandUp;
    float delay = 0.0f;
    ::TypeFightAss type = ::TypeFightAss::None;
    if (dataProvider)
        if (auto record = dataProvider->GetData<std::shared_ptr<EnemyFightByPlayer>>()) {
            _directionPunch = record->DirectionPlayer;
            _isDeath = record->IsDeath;
            delay = record->TimeDuration;
            type = record->TypeFightAss;
            if (_directionPunch.z < 0.0f) {
                _animationStateHit = AnimationState::FallFront;
                _animationStateStand = AnimationState::FallFrontStandUp;
            }
        }
    // The type is captured by value because the record is out of scope when the timer fires;
    // without a record the delay is 0 and the type None.
    StartTimer("StandUpState.Hit", delay, [this, type] { Hit(type); });
    if (_isDeath)
        if (CameraController* camera = _cameraController.Get())
            camera->SwitchState(PlayerStates::DeadFallState);
}

void StandUpState::Hit(::TypeFightAss type) {
    const Jolvek::PlayerSettings& settings = ManagerSettings::OrDefault(_playerSettings);
    PlayAnimation(_animationStateHit);
    _isFallPunch = true;
    _lastPunchTime = Engine::Time::GameTime();
    _player.DamagePlayer(type == ::TypeFightAss::Well ? settings.DamagePunchWell()
                                                      : settings.DamagePunchGirl());
    // Opens the gate in LogicUpdate; until then the character only turns and has its horizontal
    // speed removed.
    _isFall = true;
}

void StandUpState::LogicUpdate() {
    const Jolvek::PlayerSettings& settings = ManagerSettings::OrDefault(_playerSettings);
    const float dt = Engine::Time::DeltaTime();
    const float now = Engine::Time::GameTime();
    if (Engine::Transform* root = _player.RootPlayer()) {
        // The absolute z keeps the model facing forward along z even for a push of (0, 0, -1),
        // where the target is (0, 0, 1). With dt 0.02 each step covers 0.02 * 10 = 0.2 of the
        // remaining turn.
        const Engine::Vector3 target(_directionPunch.x, _directionPunch.y,
                                     Engine::Mathf::Abs(_directionPunch.z));
        root->SetForward(
            Engine::Vector3::Lerp(root->Forward(), target, Engine::Mathf::Clamp01(dt * TURN_SPEED)));
    }
    Engine::Rigidbody* body = _player.GetRigitbody();
    // Cancels running speed in every phase but keeps y, so that falling goes on.
    if (body) body->SetVelocity(Engine::Vector3(0.0f, body->Velocity().y, 0.0f));
    if (!_isFall) return;
    if (_isFallPunch) {
        if (now - _lastPunchTime < settings.DurationPunchTime()) {
            if (!body) return;
            // For a push of (0, 0, 1), a force speed of 5 and dt 0.02, the body moves by -0.1 in
            // z.
            const Engine::Vector3 offset = -_directionPunch * dt * settings.SpeedForcePunch();
            Engine::Vector3 target = body->Position() + offset;
            target.x = Engine::Mathf::Clamp(target.x, -settings.ClampX(), settings.ClampX());
            body->MovePosition(target);
            return;
        }
        if (!_isDeath) {
            // The clock restarts here, so DurationStandUp counts from the end of the knock-back,
            // even if the character is in the air and the stand-up animation is skipped.
            _lastPunchTime = now;
            if (IsControllerGrounded()) PlayAnimation(_animationStateStand);
            _isFallPunch = false;
            return;
        }
        if (HealthSystem* health = _player.GetHealthSystem()) health->OnCriticalDamage();
        _stateSwitcher.SwitchState<DeadState>();
        return;
    }
    if (now - _lastPunchTime > settings.DurationStandUp()) IdleOrRun(_touchInpit.Get());
}

void StandUpState::Stop() {
    _isFall = false;
    _isFallPunch = false;
}
