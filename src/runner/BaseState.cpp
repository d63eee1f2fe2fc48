/*
 * Gives the character's states their shared tools: a ground probe, body limits, a gravity switch,
 * animation calls and timers. States reach the body, the animations and the scene through the
 * character, and moving and turning are passed on to strategies set from outside. The body, the
 * animations and the strategies may be absent, in which case the call on them is skipped. Gravity
 * changes are also remembered in a flag, which lets the state machine undo them.
 */
#include "runner/BaseState.h"

#include "engine/math/Mathf.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Timers.h"
#include "runner/IPlayerStateSwitcher.h"
#include "runner/IdleState.h"
#include "runner/PhysicsMovement.h"
#include "runner/PlayerHandler.h"
#include "runner/PlayerSystem.h"
#include "runner/TouchInput.h"

// The rays start at the height of the bounds' centre, not at the feet. With a body 2 units high
// they reach 3 units below its underside, so a character somewhat above the road still counts as
// grounded.
bool BaseState::IsControllerGrounded() const {
    Engine::Collider* collider = _player.GetCollider();
    if (!collider) return false;
    Engine::Bounds bounds = collider->GetBounds();
    Engine::Vector3 center = bounds.Center();
    Engine::Vector3 extents = bounds.Extents();
    const Engine::Vector3 origins[] = {
        center - Engine::Vector3(0.0f, 0.0f, extents.z),
        center + Engine::Vector3(0.0f, 0.0f, extents.z),
        center - Engine::Vector3(extents.x, 0.0f, 0.0f),
        center + Engine::Vector3(extents.x, 0.0f, 0.0f),
    };
    const int mask = _player.GetLayerMask();
    for (const auto& origin : origins)
        if (Engine::Physics::Raycast(origin, Engine::Vector3(0.0f, -1.0f, 0.0f), RAYCAST_LENGHT, mask))
            return true;
    return false;
}

void BaseState::Movement(Engine::Vector3 direction, float speedForward, float speedSide) {
    if (_movement) _movement->Movement(direction, speedForward, speedSide);
}

void BaseState::ToRotateMovingForward(Engine::Vector3 offset, Engine::Vector3 direction) {
    if (_rotateForward) _rotateForward->ToRotateMovingForward(offset, direction);
}

// With x at 1.8, a pending 0.5 and a right limit of 2, the sum of 2.3 is cut to 2. The new target
// includes the pending y and z too, so they are not lost. When x is within the limits the body is
// left alone and the earlier request stands.
void BaseState::ClampBodyX(float left, float right, Engine::Vector3 pendingOffset) {
    Engine::Rigidbody* body = _player.GetRigitbody();
    if (!body) return;
    Engine::Vector3 target = body->Position() + pendingOffset;
    const float x = Engine::Mathf::Clamp(target.x, left, right);
    if (x == target.x) return;
    target.x = x;
    body->MovePosition(target);
}

// The flag is set even without a body, because RestoreGravity looks at the flag alone.
void BaseState::TurnGravityOff() {
    if (Engine::Rigidbody* body = _player.GetRigitbody()) body->SetUseGravity(false);
    _gravityTurnedOff = true;
}

void BaseState::TurnGravityOn() {
    if (Engine::Rigidbody* body = _player.GetRigitbody()) body->SetUseGravity(true);
    _gravityTurnedOff = false;
}

void BaseState::PlayAnimation(AnimationState state) {
    if (PlayerAnimations* animations = _player.ToPlayerAnimations()) animations->PlayAnimation(state);
}

Engine::Vector3 BaseState::TouchDirection(const TouchInput* input) {
    return input ? input->GetDirection() : Engine::Vector3::Zero();
}

void BaseState::IdleOrRun(const TouchInput* input) {
    if (TouchInput::IsNoDirection(TouchDirection(input))) {
        PlayAnimation(AnimationState::Idle);
        _stateSwitcher.SwitchState<IdleState>();
    } else {
        PlayAnimation(AnimationState::Run);
        _stateSwitcher.SwitchState<PhysicsMovement>();
    }
}

void BaseState::StartTimer(std::string name, float seconds, std::function<void()> action) {
    Engine::TimerOptions options;
    options.name = std::move(name);
    options.scene = _player.GetGameObject().GetScene();
    // The states live as long as their machine; the callback reaches both.
    PlayerSystem* system = _player.GetPlayerSystem();
    // The owner covers only one of the two objects, the machine when there is one. The callback
    // therefore checks the character itself before it runs the action.
    options.owner = system ? static_cast<const Engine::Object*>(system) : &_player;
    Engine::Timers::After(
        seconds,
        [player = Engine::Ref<PlayerHandler>(&_player), action = std::move(action)] {
            if (player) action();
        },
        std::move(options));
}
