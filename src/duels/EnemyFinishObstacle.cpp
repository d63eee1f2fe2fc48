/*
 * Wires up an enemy whose ragdoll is handed in ready-made, and ends its flight: SetRagdoll stores
 * the parts, Start finds the components and subscribes to the flight.
 */
#include "duels/EnemyFinishObstacle.h"

#include "engine/scene/GameObject.h"

void EnemyFinishObstacle::SetRagdoll(Engine::Ragdoll* ragdoll, Engine::Transform* hipsBone) {
    _ragdoll = ragdoll;
    _hipsPlayerTransform = hipsBone;
    // A null ragdoll, or one without a hips muscle, clears the body, so no body of an earlier
    // ragdoll is kept.
    const Engine::RagdollMuscle* hips = ragdoll ? ragdoll->GetMuscle(Engine::RagdollBone::Hips) : nullptr;
    _hipsPuppetRigidbody = hips ? hips->body.Get() : nullptr;
}

void EnemyFinishObstacle::Start() {
    _girlJump = GetComponent<JumpCurveLogic>();
    _animator = GetComponent<Engine::Animator>();
    _rigidbody = GetComponent<Engine::Rigidbody>();
    CollectPuppetBodies();
    SubscribeFlight();
    if (JumpCurveLogic* jump = _girlJump.Get()) _prepare = jump->OnPrepareJumpComplete.Subscribe([] {});
}

void EnemyFinishObstacle::GoLimp() {
    if (Engine::Ragdoll* ragdoll = _ragdoll.Get()) ragdoll->SetState(Engine::RagdollState::Dead);
    _isComplete = true;
    if (Engine::Transform* lookAt = _lookAtTransform.Get()) lookAt->SetParent(GetTransform().Parent(), true);
    LookAtToHipsHeight();
}
