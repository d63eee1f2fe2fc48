/*
 * Each call turns the root first and eases the old position afterwards, so the yaw is measured
 * from where the previous call left it.
 */
#include "runner/RotateForward.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

void RotateForward::ToRotateMovingForward(Engine::Vector3 offset, Engine::Vector3) {
    Engine::Transform* root = _root.Get();
    if (!root) return;
    _pos = root->Position();
    const float yaw = Heading(_pos - _posOld);
    root->SetEulerAngles(Engine::Vector3(0.0f, yaw, root->EulerAngles().z));
    _posOld =
        Engine::Vector3::Lerp(_posOld, _pos + offset,
                              Engine::Mathf::Clamp01(Engine::Time::FixedDeltaTime() * _speedSmooothForward));
    // Comes after SetEulerAngles, which would otherwise replace the clamped forward.
    ClampForwardX(*root, FORWARD_X_LIMIT);
}
