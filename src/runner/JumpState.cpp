/*
 * Flies the body along a parabola by setting its velocity on each step. An offer stores the
 * markers and speed, Start turns them into distance, direction and heights, and JumpStep compares
 * the body's real position with the curve. The share of horizontal distance flown drives
 * everything: the target height, the camera change and the landing. The offer has to arrive before
 * Start, since PrepareJump reads what it stored.
 */
#include "runner/JumpState.h"

#include <memory>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "runner/DeadState.h"
#include "runner/FallMovementState.h"
#include "runner/IPlayerStateSwitcher.h"
#include "runner/IdleState.h"
#include "runner/PhysicsMovement.h"
#include "runner/PlayerHandler.h"
#include "runner/RotateForwardIdle.h"

namespace {
// Shorter horizontal differences give no direction.
constexpr float MIN_DIRECTION = 0.00001f;

Engine::Vector3 Horizontal(Engine::Vector3 v) {
    return Engine::Vector3(v.x, 0.0f, v.z);
}
}  // namespace

JumpState::JumpState(PlayerHandler& player, IPlayerStateSwitcher& stateSwitcher,
                     CameraController* cameraController, std::function<void()> startAction,
                     std::function<void()> endAction)
    : BaseState(player, stateSwitcher),
      _cameraController(cameraController),
      _animationStart(std::move(startAction)),
      _animationEnd(std::move(endAction)) {
    _offers =
        _player.OnJumpPlayer.Subscribe([this](PlayerHandler&, const JumpEventArgs& e) { JumpPlayer(e); });
}

void JumpState::DisposeObject() {
    _offers.Unsubscribe();
    _dead.Unsubscribe();
}

void JumpState::JumpPlayer(const JumpEventArgs& e) {
    _speed = e.ForceJump;
    _destination = e.Destination;
    _high = e.HeightJump;
}

// A straight line from start to end plus a bump that is zero at both ends. With startY 0, dh 1 and
// highJump 3, t 0.5 gives 0.5 + 2.5 = 3 and t 1 gives 1.
float JumpState::HeightAt(float startY, float dh, float highJump, float t) {
    return startY + t * dh + 4.0f * t * (1.0f - t) * (highJump - dh / 2.0f);
}

Engine::Vector3 JumpState::Position() const {
    if (Engine::Rigidbody* body = _player.GetRigitbody()) return body->Position();
    return _player.GetTransform().Position();
}

void JumpState::Start(Data dataProvider) {
    (void)dataProvider;
    // Derived states that change the marker do so before calling this, as PrepareJump reads it at
    // the end.
    StartListening();
    if (IsBiasDestination())
        if (Engine::Transform* destination = _destination.Get()) {
            Engine::Vector3 marker = destination->Position();
            // Only x changes, so the jump keeps the marker's height and depth.
            destination->SetPosition(Engine::Vector3(Position().x, marker.y, marker.z));
        }
    PrepareJump();
}

void JumpState::StartListening() {
    // Renewed on each Start because Stop drops it; a death is answered here only while this state
    // runs.
    _dead =
        _player.OnDeadPlayer.Subscribe([this](PlayerHandler&) { _stateSwitcher.SwitchState<DeadState>(); });
    SetRotate(std::make_shared<RotateForwardIdle>(_player.RootPlayer(), TURN_SPEED));
}

void JumpState::PrepareJump() {
    _startPos = Position();
    // Without a destination marker the jump ends where it starts (it lands at once).
    _endPos = _destination ? _destination->Position() : _startPos;
    // Measured from the take-off level, not from the ground. Without a height marker the curve is
    // back at the take-off level halfway along.
    _highJump = _high ? _high->Position().y - _startPos.y : 0.0f;
    const Engine::Vector3 flat = Horizontal(_endPos - _startPos);
    _ds = flat.Magnitude();
    _dh = _endPos.y - _startPos.y;
    // The guard avoids dividing by a length near zero; the jump then gets no horizontal velocity.
    _dirXZ = _ds < MIN_DIRECTION ? Engine::Vector3::Zero() : flat / _ds;
    if (Engine::Rigidbody* body = _player.GetRigitbody()) {
        const Engine::Vector3 at = body->Position();
        body->SetPosition(Engine::Vector3(at.x, _startPos.y, _startPos.z));
    }
    // A jump without length has no last part: it lands on the first step.
    l = _ds > 0.0f ? (_ds - _speed * jumpSecondPartTime) / _ds : 0.0f;
    // The flags are left over from the previous jump, as the same state object is used again. A
    // stale _isGrounding would make LandingEnd return at once.
    isJumpSecondPart = false;
    _isGrounding = false;
    TurnGravityOff();
    if (_animationStart) _animationStart();
    _isJump = true;
}

void JumpState::LogicUpdate() {
    JumpStep();
    // The step may have switched to another state.
    if (_stateSwitcher.GetCurrentState() != this) return;
    ToRotateMovingForward(Engine::Vector3::Zero(), Engine::Vector3::Forward());
}

void JumpState::JumpStep() {
    if (!_isJump) return;
    const Engine::Vector3 position = Position();
    // No length to fly: the share is past the end at once (never a division by zero).
    const float t = _ds > 0.0f ? Horizontal(position - _startPos).Magnitude() / _ds : 2.0f;
    const float y = HeightAt(_startPos.y, _dh, _highJump, t);
    // The height gap divided by the step time closes the gap in one step: 0.1 below the curve with
    // a step of 0.02 gives 5 upward. Measuring from the real position corrects drift on the next
    // step.
    if (Engine::Rigidbody* body = _player.GetRigitbody())
        body->SetVelocity(Engine::Vector3::Up() * ((y - position.y) / Engine::Time::FixedDeltaTime()) +
                          _dirXZ * _speed);
    CameraController* camera = _cameraController.Get();
    if (t > jumpMoveSecondCamera && camera) camera->SwitchState(PlayerStates::JumpEnd);
    // With distance 10 and speed 10, l is (10 - 10 x 0.2) / 10 = 0.8, so this runs once, about 0.2
    // seconds before arrival. A jump shorter than that has a negative l and gets here on its first
    // step.
    if (t > l && !isJumpSecondPart) {
        isJumpSecondPart = true;
        if (camera) camera->SwitchState(PlayerStates::JumpEnd);
    }
    // Comes last because landing may switch the state, and derived classes can replace it.
    LandingEnd(t);
}

void JumpState::LandingEnd(float distanceZ) {
    if (distanceZ <= 1.0f || _isGrounding) return;
    // Stays true on the way to the run, so that Stop clears the flight velocity.
    _isGrounding = true;
    TurnGravityOn();
    _isJump = false;
    if (_animationEnd) _animationEnd();
    if (IsControllerGrounded()) {
        _stateSwitcher.SwitchState<PhysicsMovement>();
        return;
    }
    // Cleared before the switch so that Stop leaves the velocity alone and the fall begins with
    // the speed of the flight.
    _isGrounding = false;
    PlayAnimation(AnimationState::Fall);
    if (BeamFall* beamFall = _player.GetBeamFall()) beamFall->FallDown();
    _stateSwitcher.SwitchState<FallMovementState>();
}

void JumpState::Stop() {
    _dead.Unsubscribe();
    if (_isGrounding)
        if (Engine::Rigidbody* body = _player.GetRigitbody()) body->SetVelocity(Engine::Vector3::Zero());
}

void JumpState::FinishLogic() {
    _stateSwitcher.SwitchState<IdleState>();
}
