/*
 * Holds the character in place until the level has started and a drag is held, then hands over to
 * the run. LogicUpdate is gated by a flag that the start, pause and resume events set or clear.
 * The start event is heard only between Start and Stop, while the pause pair is heard from
 * construction to DisposeObject, so pauses are tracked in other states too.
 */
#include "runner/IdleState.h"

#include <memory>

#include "core/flow/GameEvents.h"
#include "engine/ui/EventSystem.h"
#include "runner/FallMovementState.h"
#include "runner/IPlayerStateSwitcher.h"
#include "runner/ManagerSettings.h"
#include "runner/PhysicsMovement.h"
#include "runner/PlayerHandler.h"
#include "runner/RotateForward.h"
#include "runner/RotateForwardIdle.h"

IdleState::IdleState(PlayerHandler& player, IPlayerStateSwitcher& stateSwitcher, TouchInput* touchInput,
                     const Jolvek::PlayerSettings* playerSettings)
    : BaseState(player, stateSwitcher), _touchInpit(touchInput), _playerSettings(playerSettings) {
    _pause += GameEvents::OnPauseGame.Subscribe([this] { PauseGame(); });
    _pause += GameEvents::OnUnPauseGame.Subscribe([this] { UnPauseGame(); });
}

void IdleState::Start(Data dataProvider) {
    (void)dataProvider;
    const bool grounded = IsControllerGrounded();
    SetRotate(std::make_shared<RotateForwardIdle>(_player.RootPlayer(), RotateForward::DEFAULT_SMOOTH));
    _gameStart = GameEvents::OnGameStart.Subscribe([this] { GameStart(); });
    if (!grounded) {
        if (PlayerAnimations* animations = _player.ToPlayerAnimations())
            animations->PlayAnimation(AnimationState::Fall);
        // Last in Start, because the switch stops this state and with it drops the start
        // subscription just made.
        _stateSwitcher.SwitchState<FallMovementState>();
    }
}

void IdleState::Stop() {
    _gameStart.Unsubscribe();
}

void IdleState::DisposeObject() {
    _gameStart.Unsubscribe();
    _pause.Clear();
}

void IdleState::GameStart() {
    if (!_isPauseGame) _isGameStart = true;
}

void IdleState::PauseGame() {
    _isGameStart = false;
    _isPauseGame = true;
}

void IdleState::UnPauseGame() {
    // PauseGame cleared this flag, so without setting it again LogicUpdate would stay blocked
    // after the pause.
    _isGameStart = true;
    _isPauseGame = false;
}

void IdleState::LogicUpdate() {
    // This skips the whole step, the x clamp included.
    if (!_isGameStart || Engine::EventSystem::IsPointerOverGameObject()) return;
    TouchInput* input = _touchInpit.Get();
    const Engine::Vector3 direction = input ? input->GetDirection() : Engine::Vector3::Zero();
    // A touch without a direction, a direction without a touch and a missing input all count as
    // standing.
    if (TouchInput::IsNoDirection(direction) || !(input && input->GetTouch())) {
        ToRotateMovingForward(Engine::Vector3::Zero(), Engine::Vector3(0.0f, 0.0f, 1.0f));
        // The vertical speed is kept so that a falling body goes on falling.
        if (Engine::Rigidbody* body = _player.GetRigitbody())
            body->SetVelocity(Engine::Vector3(0.0f, body->Velocity().y, 0.0f));
    } else if (!_player.IsFinish()) {
        if (PlayerAnimations* animations = _player.ToPlayerAnimations())
            animations->PlayAnimation(AnimationState::Run);
        _stateSwitcher.SwitchState<PhysicsMovement>();
    }
    const float clamp = ManagerSettings::OrDefault(_playerSettings).ClampX();
    ClampBodyX(-clamp, clamp);
}
