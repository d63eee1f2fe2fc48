/*
 * Runs the finish stretch as a player state. Start builds the movement and rotation objects, sets
 * the speed and animation from the optional share, and subscribes to the events that can change or
 * end the run. LogicUpdate then moves, clamps and turns the character using _currentForwardSpeed,
 * which a bonus tap raises through DoSpeedForward. Stop and DisposeObject both drop the
 * subscriptions, so later events no longer reach this state.
 */
#include "runner/MovementFinish.h"

#include <any>
#include <memory>

#include "core/flow/GameEvents.h"
#include "core/ui/DataProvider.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Wait.h"
#include "runner/DeadState.h"
#include "runner/FinishState.h"
#include "runner/IPlayerStateSwitcher.h"
#include "runner/ManagerSettings.h"
#include "runner/MoveFinish.h"
#include "runner/PlayerHandler.h"
#include "runner/RotateForward.h"

MovementFinish::MovementFinish(PlayerHandler& player, IPlayerStateSwitcher& stateSwitcher,
                               TouchInput* touchInput, CameraController* cameraController,
                               const Jolvek::PlayerSettings* playerSettings)
    : BaseState(player, stateSwitcher),
      _playerSettings(playerSettings),
      _surfaceSlider(player.GetSurfaceSlider()),
      _cameraController(cameraController),
      _rigidbody(player.GetRigitbody()),
      _touchInpit(touchInput) {}

void MovementFinish::Start(Data dataProvider) {
    const Jolvek::PlayerSettings& settings = ManagerSettings::OrDefault(_playerSettings);
    // Taken from the player again at each start, so the movement built below gets the current
    // components.
    _surfaceSlider = _player.GetSurfaceSlider();
    _rigidbody = _player.GetRigitbody();
    SetMovement(std::make_shared<MoveFinish>(_surfaceSlider.Get(), _rigidbody.Get(), _playerSettings));
    SetRotate(std::make_shared<RotateForward>(_player.RootPlayer(), TURN_SPEED));
    if (dataProvider) {
        // The data must hold a float. A share of 0.5 gives half of SpeedForwardFinish and a RunWin
        // of 0.4; a share of 1 raises no tap start but still listens for bonus taps.
        const float share = dataProvider->GetData<float>();
        if (share < 1.0f) GameEvents::OnFinishTapStart.Invoke();
        _currentForwardSpeed = share * settings.SpeedForwardFinish();
        _finishBonusTap = GameEvents::OnFinishBonusTap.Subscribe([this] { FinishBonusTap(); });
        // Equal start and end values with zero times set RunWin directly, without a ramp.
        if (PlayerAnimations* animations = _player.ToPlayerAnimations())
            animations->ChangeSpeedAnimation(AnimationParametrs::RunWin, share * RUN_WIN_SHARE,
                                             share * RUN_WIN_SHARE, 0.0f, 0.0f);
    } else {
        _currentForwardSpeed = settings.SpeedForwardFinish();
    }
    // DoSpeedForward counts on from this member, so time left from an earlier run would shorten a
    // later ramp.
    _timeCorutine = 0.0f;
    _deadPlayer = _player.OnDeadPlayer.Subscribe([this](PlayerHandler&) { OnDeadPlayer(); });
    // Turning is measured from the old position; starting it at the root avoids a turn caused by a
    // position from before this state.
    if (Engine::Transform* root = _player.RootPlayer()) _rotateForward->SetPositionOld(root->Position());
    if (PlayerAnimations* animations = _player.ToPlayerAnimations())
        if (animations->AnimatorClipName() != RUNNING_CLIP) PlayAnimation(AnimationState::RunTreadmill);
    _alternativeFinish = _player.OnAlternativeFinish.Subscribe(
        [this](PlayerHandler&, const FinishMoveArgs& args) { _player_OnAlternativeFinish(args); });
    // A death that came before the finish run is not lost.
    if (_player.IsDead()) OnDeadPlayer();
}

void MovementFinish::LogicUpdate() {
    const Jolvek::PlayerSettings& settings = ManagerSettings::OrDefault(_playerSettings);
    const Engine::Vector3 touch = TouchDirection(_touchInpit.Get());
    // The z of 1 keeps the character running without a touch. MoveFinish ignores the side speed
    // passed here and reads its own from the settings.
    Movement(Engine::Vector3(touch.x, touch.y, 1.0f), _currentForwardSpeed, settings.SpeedSide());
    // Read after Movement, which computes the offset that the clamp and the turn below need.
    const Engine::Vector3 offset = _movement ? _movement->CurrentOffset() : Engine::Vector3::Zero();
    ClampBodyX(-settings.ClampX(), settings.ClampX(), offset);
    ToRotateMovingForward(offset, Engine::Vector3::Forward());
}

void MovementFinish::FinishBonusTap() {
    const Jolvek::PlayerSettings& settings = ManagerSettings::OrDefault(_playerSettings);
    // The zero duration skips the ramp loop, so the speed goes straight to the full finish speed.
    _speedCorutine =
        _player.StartCoroutine(DoSpeedForward(_currentForwardSpeed, settings.SpeedForwardFinish(), 0.0f));
    // Starts from the animator's present RunWin, since an earlier change may have left it at
    // another value.
    if (PlayerAnimations* animations = _player.ToPlayerAnimations())
        animations->ChangeSpeedAnimation(AnimationParametrs::RunWin,
                                         animations->GetFloatParametrs(AnimationParametrs::RunWin),
                                         RUN_WIN_SHARE, 0.0f, 0.0f);
}

// Ramps linearly, one step per frame. Halfway from 2 to 6 the speed is 4. With a duration of 0 the
// loop body is skipped, so the division is not reached.
Engine::Routine MovementFinish::DoSpeedForward(float from, float to, float duration) {
    _currentForwardSpeed = from;
    while (_timeCorutine < duration) {
        _currentForwardSpeed = from + Engine::Mathf::Clamp01(_timeCorutine / duration) * (to - from);
        _timeCorutine += Engine::Time::DeltaTime();
        co_await Engine::WaitForEndOfFrame();
    }
    // Sets the target exactly, as the last step in the loop falls short of it.
    _currentForwardSpeed = to;
    _speedCorutine = Engine::RoutineHandle();
}

// Switches to this same state with PercentSlow as the new share, so Start applies it as it does
// for the first slow-down.
void MovementFinish::_player_OnAlternativeFinish(const FinishMoveArgs& args) {
    _stateSwitcher.SwitchState<MovementFinish>(
        std::make_shared<Modules::UI::DataProvider>(std::initializer_list<std::any>{args.PercentSlow}));
}

void MovementFinish::OnDeadPlayer() {
    _stateSwitcher.SwitchState<DeadState>();
}

void MovementFinish::FinishLogic() {
    _stateSwitcher.SwitchState<FinishState>();
}

void MovementFinish::Unsubscribe() {
    _finishBonusTap.Unsubscribe();
    _deadPlayer.Unsubscribe();
    _alternativeFinish.Unsubscribe();
}

void MovementFinish::Stop() {
    Unsubscribe();
    if (PlayerAnimations* animations = _player.ToPlayerAnimations())
        animations->ChangeSpeedAnimation(AnimationParametrs::RunWin, 1.1f, 0.1f, 0.5f, 0.0f);
}

void MovementFinish::DisposeObject() {
    Unsubscribe();
    // The speed routine runs on the character and reaches this state.
    _speedCorutine.Stop();
}
