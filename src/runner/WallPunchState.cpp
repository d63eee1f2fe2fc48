/*
 * Runs a punch as one delayed hit on top of a walk to the far side. Start stores the wall record,
 * the end point and the start time, and LogicUpdate then measures both the delay and the distance
 * against them. _isDamage marks the hit as done, and Stop clears it so that the next punch can
 * land again.
 */
#include "runner/WallPunchState.h"

#include <memory>

#include "core/ui/IDataProvider.h"
#include "engine/camera/CameraShake.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "runner/IPlayerStateSwitcher.h"
#include "runner/IdleState.h"
#include "runner/ManagerSettings.h"
#include "runner/MovePoint.h"
#include "runner/PlayerHandler.h"

void WallPunchState::Start(Data dataProvider) {
    SetMovement(std::make_shared<MovePoint>(_player.GetSurfaceSlider(), _player.GetRigitbody()));
    if (dataProvider)
        if (auto wall = dataProvider->GetData<std::shared_ptr<InfoWall>>()) {
            _infoWall = *wall;
            // Taking x from the character keeps the walk straight along its own line.
            _endPosition = Engine::Vector3(_player.GetTransform().Position().x, wall->PositionEnd.y,
                                           wall->PositionEnd.z);
        }
    _timeDamage = Engine::Time::GameTime();
    PlayAnimation(AnimationState::PunchinWall);
}

void WallPunchState::LogicUpdate() {
    const Jolvek::PlayerSettings& settings = ManagerSettings::OrDefault(_playerSettings);
    if (Engine::Rigidbody* body = _player.GetRigitbody()) body->SetVelocity(Engine::Vector3::Zero());
    // Entered at 5.0 s, the punch lands on the first update later than 5.3 s.
    if (!_isDamage && Engine::Time::GameTime() - _timeDamage > _durationDamage) {
        Engine::CameraShake::ShakeMain(SHAKE_INTENSITY, SHAKE_DURATION);
        if (_infoWall.IsDamage) {
            _player.DamagePlayer(settings.DamageWell());
            if (VibrationConfig* vibration = settings.VibrationConfigWellDestoyed()) vibration->Vibrate();
        }
        _isDamage = true;
    }
    const Engine::Vector3 position = _player.GetTransform().Position();
    // The arrival check returns before Movement, so no further step is made once the state has
    // been left.
    if (Engine::Vector3::Distance(position, _endPosition) < ARRIVAL_DISTANCE) {
        IdleOrRun(_touchInpit.Get());
        return;
    }
    Movement((_endPosition - position).Normalized(), settings.SpeedForward(), 0.0f);
}

void WallPunchState::FinishLogic() {
    PlayAnimation(AnimationState::Idle);
    _stateSwitcher.SwitchState<IdleState>();
}
