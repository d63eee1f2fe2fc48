/*
 * Chooses between two ways of turning by the steering direction; both update the old position, so
 * calls with and without steering can follow each other in any order.
 */
#include "runner/RotateForwardTreadmill.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "runner/CameraController.h"
#include "runner/TouchInput.h"

RotateForwardTreadmill::RotateForwardTreadmill(Engine::Transform* root, CameraController* camera,
                                               Engine::Rigidbody* rigidbody)
    : RotateForward(root, DEFAULT_SMOOTH), _camera(camera), _rigidbody(rigidbody) {}

void RotateForwardTreadmill::ToRotateMovingForward(Engine::Vector3 offset, Engine::Vector3 direction) {
    if (!TouchInput::IsNoDirection(direction)) {
        RotateForward::ToRotateMovingForward(offset, direction);
        return;
    }
    if (CameraController* camera = _camera.Get()) camera->SwitchState(PlayerStates::PhysicsMovement);
    _pos = Engine::Vector3::Zero();
    if (Engine::Transform* root = _root.Get())
        root->SetForward(Engine::Vector3::Lerp(root->Forward(), Engine::Vector3::Forward(),
                                               Engine::Mathf::Clamp01(Engine::Time::DeltaTime() * 1.1f)));
    // With the old position on the body, the first steered call measures its heading from where
    // the body stood last, not from where earlier steering ended.
    if (Engine::Rigidbody* body = _rigidbody.Get()) _posOld = body->Position();
}
