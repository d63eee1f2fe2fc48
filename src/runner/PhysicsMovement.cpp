/*
 * Turns the held finger into forward running. LogicUpdate first deals with treadmill damage and
 * the reasons to leave the state, then Move picks the run animation, moves through the current
 * movement object, clamps x and turns the rig by the offset just made. Sneak events swap the
 * speeds, and on a treadmill the movement and rotation objects too, so a zone changes the run
 * without changing the state. Two sets of subscriptions have different lifetimes: _running lasts
 * from Start to Stop, _sneak from the constructor to DisposeObject.
 */
#include "runner/PhysicsMovement.h"

#include <memory>

#include "core/saves/Saves.h"
#include "core/ui/DataProvider.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "runner/DeadState.h"
#include "runner/FallMovementState.h"
#include "runner/HoleGetStack.h"
#include "runner/HoleJumpState.h"
#include "runner/IPlayerStateSwitcher.h"
#include "runner/IdleState.h"
#include "runner/JumpState.h"
#include "runner/ManagerSettings.h"
#include "runner/MovePhysics.h"
#include "runner/MoveTreadmill.h"
#include "runner/MovementFinish.h"
#include "runner/PlayerHandler.h"
#include "runner/RotateForward.h"
#include "runner/RotateForwardTreadmill.h"

PhysicsMovement::PhysicsMovement(PlayerHandler& player, IPlayerStateSwitcher& stateSwitcher,
                                 TouchInput* touchInput, CameraController* cameraController,
                                 const Jolvek::PlayerSettings* playerSettings)
    : BaseState(player, stateSwitcher),
      _touchInpit(touchInput),
      _cameraController(cameraController),
      _playerSettings(playerSettings) {
    const Jolvek::PlayerSettings& s = Settings();
    _clampRight = s.ClampX();
    _clampLeft = -s.ClampX();
    // The default copies stay untouched, so RestoreDefaults can undo a zone's speeds.
    _speedSideDefault = _speedSide = s.SpeedSide();
    _speedForwardDefault = _speedForward = s.SpeedForward();
    // Subscribed here and not in Start, so a zone entered while another state is current is
    // already known when Start looks at _isSneak.
    _sneak += _player.OnSneakPlayer.Subscribe(
        [this](PlayerHandler&, const SneakEventArgs& args) { SneakEntered(args); });
    _sneak += _player.OnNotSneakPlayer.Subscribe([this](PlayerHandler&) { SneakLeft(); });
}

const Jolvek::PlayerSettings& PhysicsMovement::Settings() const {
    return ManagerSettings::OrDefault(_playerSettings);
}

bool PhysicsMovement::IsCurrent() const {
    return _stateSwitcher.GetCurrentState() == this;
}

void PhysicsMovement::Start(Data dataProvider) {
    (void)dataProvider;
    Engine::Rigidbody* body = _player.GetRigitbody();
    SetMovement(
        std::make_shared<MovePhysics>(_player.GetSurfaceSlider(), _touchInpit.Get(), body, _playerSettings));
    SetRotate(std::make_shared<RotateForward>(_player.RootPlayer(), RotateForward::DEFAULT_SMOOTH));
    // Cleared before subscribing, so a second Start without a Stop between does not handle an
    // event twice.
    _running.Clear();
    _running +=
        _player.OnDeadPlayer.Subscribe([this](PlayerHandler&) { _stateSwitcher.SwitchState<DeadState>(); });
    _running +=
        _player.OnJumpPlayer.Subscribe([this](PlayerHandler&, const JumpEventArgs& args) { Jump(args); });
    // A single slot, not an event: assigning replaces whatever was there. Stop leaves it set, so
    // side clamps also change while another state is current.
    _player.OnClampVerticalWell = [this](bool isVerticalClamp, Engine::Vector2 clamp) {
        ClampVerticalWell(isVerticalClamp, clamp);
    };
    _clampSlotOwner = &_player;
    _running += _player.OnAlternativeFinish.Subscribe(
        [this](PlayerHandler&, const FinishMoveArgs& args) { AlternativeFinish(args); });
    // Gives the new rotation object the rig's present position as its previous one, so its first
    // turn is not measured from some other place.
    if (Engine::Transform* root = _player.RootPlayer()) _rotateForward->SetPositionOld(root->Position());
    if (BeamFall* beamFall = _player.GetBeamFall()) beamFall->FallDownOff();
    _isStop = false;
    // Brings back the zone's animation when the zone was entered before this state became current.
    if (_isSneak && _infoLastSneak.AnimationState != AnimationState::None)
        PlayAnimation(_infoLastSneak.AnimationState);
    // A death told while a state that does not hear it was current is not lost.
    if (_player.IsDead()) _stateSwitcher.SwitchState<DeadState>();
}

void PhysicsMovement::Stop() {
    RestoreDefaults();
    _sneakCount = 0.0f;
    // Tells SneakLeft that another state now chooses the animation.
    _isStop = true;
    if (PlayerAnimations* animations = _player.ToPlayerAnimations())
        animations->ChangeFloatValueAnimation(AnimationParametrs::Run_Speed, 1.0f);
    _isSneak = false;
    _isRunning = false;
    _running.Clear();
}

void PhysicsMovement::DisposeObject() {
    _running.Clear();
    // These handlers capture this, so they must go before the state does; Stop does not remove
    // them.
    _sneak.Clear();
    // The slot would call a state that no longer exists.
    if (PlayerHandler* owner = _clampSlotOwner.Get()) owner->OnClampVerticalWell = nullptr;
    _clampSlotOwner = nullptr;
}

void PhysicsMovement::RestoreDefaults() {
    _speedSide = _speedSideDefault;
    _speedForward = _speedForwardDefault;
}

void PhysicsMovement::LogicUpdate() {
    const Jolvek::PlayerSettings& s = Settings();
    if (_isRunning) {
        if (VibrationConfig* vibration = s.VibrationConfigRun()) vibration->Vibrate();
        const float now = Engine::Time::GameTime();
        // The timer restarts from now, not from the moment the interval ran out. With an interval
        // of 1 s and a hit at 1.02 s, the next comes after 2.02 s.
        if (now - _lastTime > s.TreadmillTime()) {
            _lastTime = now;
            _player.DamagePlayer(s.DamagePerSecRun());
            // The damage may have ended the run (a death).
            if (!IsCurrent()) return;
        }
    }
    TouchInput* input = _touchInpit.Get();
    const bool down = input && input->GetTouch();
    const Engine::Vector3 direction = input ? input->GetDirection() : Engine::Vector3::Zero();
    // Tested before the finger, so lifting it in the air leads to the fall and not to standing.
    if (!IsControllerGrounded()) {
        PlayAnimation(AnimationState::Fall);
        if (BeamFall* beamFall = _player.GetBeamFall()) beamFall->FallDown();
        _stateSwitcher.SwitchState<FallMovementState>();
        return;
    }
    if (!(down || _isSneak)) {
        PlayAnimation(AnimationState::Idle);
        _stateSwitcher.SwitchState<IdleState>();
        return;
    }
    if (TouchInput::IsNoDirection(direction) && !_isRunning) {
        PlayAnimation(AnimationState::Idle);
        _stateSwitcher.SwitchState<IdleState>();
    }
    Move(direction, down || _isSneak);
    // Clears leftover body speed after the move, so that it does not add to the movement object's
    // own steps.
    if (Engine::Rigidbody* body = _player.GetRigitbody()) body->SetVelocity(Engine::Vector3::Zero());
}

// With the old set the result can depend on the path: dropping from weight 5 to 4 keeps 2, while
// rising from 3 to 4 keeps 1 or 3. The new set ignores the current id and gives 10 for negative
// weights too.
int PhysicsMovement::RunId(int weight, int current, bool oldAnimationSet, bool isRunNew) {
    if (oldAnimationSet) {
        if (weight < 0) return 0;
        if (weight >= 1 && weight <= 3) return isRunNew ? 3 : 1;
        if (weight >= 5) return 2;
        return current;
    }
    if (weight <= 6) return 10;
    if (weight <= 13) return 11;
    if (weight <= 20) return 12;
    return 13;
}

void PhysicsMovement::SetSpeedAnimation(AnimationParametrs parameter, int id) {
    const std::vector<float>& speeds = Settings().ArraySpeedAnim();
    // The new set's ids index the array directly, so id 13 needs at least 14 entries. The log flag
    // is shared by all ids: after one miss, later ones are silent.
    if (id < 0 || std::size_t(id) >= speeds.size()) {
        if (!_loggedShortSpeeds)
            Engine::Log::Warningf(
                "PlayerSettings._arraySpeedAnim has {} entries, none for run animation id {}: the "
                "treadmill's animation speed is left as it is",
                speeds.size(), id);
        _loggedShortSpeeds = true;
        return;
    }
    if (PlayerAnimations* animations = _player.ToPlayerAnimations())
        animations->ChangeFloatValueAnimation(parameter, speeds[std::size_t(id)]);
}

void PhysicsMovement::Move(Engine::Vector3 direction, bool steering) {
    // The cast drops the fraction toward zero: 6.9 counts as 6, and -0.5 counts as 0, which keeps
    // the old set's id instead of giving 0.
    const int weight = int(_player.GetWeight());
    const int id = RunId(weight, run_id, Modules::Saves::Saves::IsAnimationOldValue(), Settings().IsRunNew());
    run_idOld = run_id;
    run_id = id;
    // Uses the id from before this call. When the id goes from 10 to 11, this call still sets
    // entry 10 and the next one sets entry 11.
    if (_isRunning) SetSpeedAnimation(_infoLastSneak.AnimationParametrs, run_idOld);
    if (PlayerAnimations* animations = _player.ToPlayerAnimations())
        animations->ChangeIntValueAnimation(AnimationParametrs::Run_id, id);
    // Played only when the id changes, and not in a zone, whose own animation would be replaced.
    if (id != run_idOld && !_isSneak) PlayAnimation(AnimationState::Run);

    Movement(direction, _speedForward, _speedSide);
    // Read after Movement, so the clamp and the turn work with this call's step.
    const Engine::Vector3 offset = _movement ? _movement->CurrentOffset() : Engine::Vector3::Zero();
    ClampBodyX(_clampLeft, _clampRight, offset);
    ToRotateMovingForward(offset, steering ? direction : Engine::Vector3(0.0f, 0.0f, 1.0f));
}

void PhysicsMovement::SneakEntered(const SneakEventArgs& args) {
    _sneakCount += 1.0f;
    const InfoSneak& zone = args.InfSneak;
    PlayerAnimations* animations = _player.ToPlayerAnimations();
    _infoLastSneak = InfoSneak{};
    _infoLastSneak.AnimationState = zone.AnimationState;
    _infoLastSneak.AnimationParametrs = zone.AnimationParametrs;
    // Must be read before SetSpeedAnimation below overwrites the parameter; SneakLeft writes this
    // value back.
    _infoLastSneak.SpeedAnimation =
        animations ? animations->GetFloatParametrs(zone.AnimationParametrs) : 0.0f;
    _speedSide = args.SpeedSide;
    _speedForward = args.SpeedForward;
    if (zone.AnimationState != AnimationState::None) PlayAnimation(zone.AnimationState);
    // Only whether the value is zero matters here: it marks a treadmill, while the speed itself
    // comes from ArraySpeedAnim.
    if (zone.SpeedAnimation != 0.0f) {
        SetSpeedAnimation(zone.AnimationParametrs, run_idOld);
        _isRunning = true;
        Engine::Rigidbody* body = _player.GetRigitbody();
        SetRotate(
            std::make_shared<RotateForwardTreadmill>(_player.RootPlayer(), _cameraController.Get(), body));
        SetMovement(std::make_shared<MoveTreadmill>(_player.GetSurfaceSlider(), _touchInpit.Get(), body,
                                                    _playerSettings));
        if (CameraController* camera = _cameraController.Get())
            camera->SwitchState(PlayerStates::SneakMovement);
        // Starts the damage interval at entry, so the first damage comes only after a full
        // TreadmillTime.
        _lastTime = Engine::Time::GameTime();
    }
    _isSneak = true;
}

void PhysicsMovement::SneakLeft() {
    _sneakCount -= 1.0f;
    // Entering A, then B, and leaving A brings the count to 1, and B's speeds stay in force.
    // Leaving B brings it to 0 and the defaults return.
    if (_sneakCount != 0.0f) return;
    _isSneak = false;
    _isRunning = false;
    RestoreDefaults();
    SetRotate(std::make_shared<RotateForward>(_player.RootPlayer(), RotateForward::DEFAULT_SMOOTH));
    SetMovement(std::make_shared<MovePhysics>(_player.GetSurfaceSlider(), _touchInpit.Get(),
                                              _player.GetRigitbody(), _playerSettings));
    if (CameraController* camera = _cameraController.Get())
        camera->SwitchState(PlayerStates::PhysicsMovement);
    if (PlayerAnimations* animations = _player.ToPlayerAnimations()) {
        animations->ChangeFloatValueAnimation(_infoLastSneak.AnimationParametrs,
                                              _infoLastSneak.SpeedAnimation);
        // Written after the zone's parameter, so Run_Speed ends at 1 even if that was the
        // parameter the zone used.
        animations->ChangeFloatValueAnimation(AnimationParametrs::Run_Speed, 1.0f);
    }
    if (!_isStop) {
        TouchInput* input = _touchInpit.Get();
        const bool still = !input || TouchInput::IsNoDirection(input->GetDirection());
        PlayAnimation(still ? AnimationState::Idle : AnimationState::Run);
    }
}

void PhysicsMovement::Jump(const JumpEventArgs& args) {
    switch (args.JumpViewPlayer) {
        case JumpView::Usual:
        case JumpView::Jump:
            _stateSwitcher.SwitchState<JumpState>();
            break;
        case JumpView::Hole:
            _stateSwitcher.SwitchState<HoleJumpState>();
            break;
        case JumpView::HoleStack:
            _stateSwitcher.SwitchState<HoleGetStack>();
            break;
    }
}

void PhysicsMovement::ClampVerticalWell(bool isVerticalClamp, Engine::Vector2 clamp) {
    if (isVerticalClamp) {
        // For a wall zone x is the left limit and y the right one, so the range need not be
        // centred: (-1, 2) allows x from -1 to 2. Move applies it on its next call.
        _clampLeft = clamp.x;
        _clampRight = clamp.y;
    } else {
        _clampLeft = -Settings().ClampX();
        _clampRight = Settings().ClampX();
    }
}

void PhysicsMovement::AlternativeFinish(const FinishMoveArgs& args) {
    // The value travels as std::any, so the receiver must read it with the exact type of
    // PercentSlow.
    _stateSwitcher.SwitchState<MovementFinish>(
        std::make_shared<Modules::UI::DataProvider>(std::initializer_list<std::any>{args.PercentSlow}));
}

void PhysicsMovement::FinishLogic() {
    PlayAnimation(AnimationState::Idle);
    _stateSwitcher.SwitchState<IdleState>();
}
