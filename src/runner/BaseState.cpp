#include "runner/BaseState.h"

#include "engine/math/Mathf.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "runner/PlayerHandler.h"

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

void BaseState::ClampBodyX(float left, float right, Engine::Vector3 pendingOffset) {
    Engine::Rigidbody* body = _player.GetRigitbody();
    if (!body) return;
    Engine::Vector3 target = body->Position() + pendingOffset;
    const float x = Engine::Mathf::Clamp(target.x, left, right);
    if (x == target.x) return;
    target.x = x;
    body->MovePosition(target);
}
