/*
 * Steers and pushes down a falling character until it touches ground, then hands over to standing
 * or running. Start installs the physics mover and the turner that LogicUpdate relies on, and
 * listens for a death until Stop or disposal. Leaving the state restores steering for the next
 * fall.
 */
#include "runner/FallMovementState.h"

#include <memory>

#include "runner/DeadState.h"
#include "runner/IPlayerStateSwitcher.h"
#include "runner/IdleState.h"
#include "runner/ManagerSettings.h"
#include "runner/MovePhysics.h"
#include "runner/PhysicsMovement.h"
#include "runner/PlayerHandler.h"
#include "runner/RotateForward.h"

FallMovementState::FallMovementState(PlayerHandler& player, IPlayerStateSwitcher& stateSwitcher,
                                     CameraController* cameraController, TouchInput* touchInput,
                                     const Jolvek::PlayerSettings* playerSettings)
    : BaseState(player, stateSwitcher),
      _touchInpit(touchInput),
      _cameraController(cameraController),
      _playerSettings(playerSettings),
      _clamp(ManagerSettings::OrDefault(playerSettings).ClampX()),
      _speedForward(ManagerSettings::OrDefault(playerSettings).SpeedForwardFall()) {}

void FallMovementState::Start(Data dataProvider) {
    _isMove = true;
    SetMovement(std::make_shared<MovePhysics>(_player.GetSurfaceSlider(), _touchInpit.Get(),
                                              _player.GetRigitbody(), _playerSettings));
    SetRotate(std::make_shared<RotateForward>(&_player.GetTransform(), TURN_SPEED));
    // Without start data the default set above stays, so the fall can be steered.
    if (dataProvider) _isMove = dataProvider->GetData<bool>();
    // The handler captures this state, so Stop and DisposeObject both end the subscription;
    // otherwise a later death would still switch from here.
    _dead =
        _player.OnDeadPlayer.Subscribe([this](PlayerHandler&) { _stateSwitcher.SwitchState<DeadState>(); });
    _rotateForward->SetPositionOld(_player.GetTransform().Position());
    // A death told while a state that does not hear it was current is not lost.
    if (_player.IsDead()) _stateSwitcher.SwitchState<DeadState>();
}

void FallMovementState::LogicUpdate() {
    TouchInput* input = _touchInpit.Get();
    const Engine::Vector3 direction = TouchDirection(input);
    if (!IsControllerGrounded()) {
        if (_isMove) {
            if (CameraController* camera = _cameraController.Get())
                camera->SwitchState(PlayerStates::DeadFallState);
            Movement(direction, _speedForward, 0.0f);
            // Clamping comes after Movement because it uses the displacement just made.
            ClampBodyX(-_clamp, _clamp, _movement ? _movement->CurrentOffset() : Engine::Vector3::Zero());
        }
        // The push also applies to a fall that cannot be steered. An impulse is not scaled by the
        // step time, so its effect grows with the number of steps in the air.
        if (Engine::Rigidbody* body = _player.GetRigitbody())
            body->AddForce(Engine::Vector3(0.0f, -FALL_IMPULSE, 0.0f), Engine::ForceMode::Impulse);
        return;
    }
    IdleOrRun(input);
}

void FallMovementState::FinishLogic() {
    _stateSwitcher.SwitchState<IdleState>();
}

void FallMovementState::Stop() {
    _isMove = true;
    _dead.Unsubscribe();
}
