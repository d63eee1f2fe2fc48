/*
 * Each call reads the heading once, uses it for both the blend and the yaw, and moves the old
 * position afterwards, ready for the next call.
 */
#include "runner/RotateForwardDrone.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

RotateForwardDrone::RotateForwardDrone(Engine::Transform* root, float speedSmooth,
                                       std::function<void(float)> onTurn)
    : RotateBase(root, speedSmooth), _onTurn(std::move(onTurn)) {}

void RotateForwardDrone::ToRotateMovingForward(Engine::Vector3 offset, Engine::Vector3) {
    Engine::Transform* root = _root.Get();
    if (!root) return;
    const float dt = Engine::Time::DeltaTime();
    const Engine::Vector3 p = root->Position();
    const float yaw = Heading(p - _posOld);
    // A heading of 350 becomes -10 and gives -0.4; 90 gives 3.6, which is cut to 1.
    const float a = Engine::Mathf::Clamp((yaw > 180.0f ? yaw - 360.0f : yaw) / 25.0f, -1.0f, 1.0f);
    _lastBlendTurnParam += (a - _lastBlendTurnParam) * dt * 10.0f;
    if (_onTurn) _onTurn(_lastBlendTurnParam);
    Engine::Vector3 euler = root->EulerAngles();
    // std::fmod keeps the sign of its dividend: with euler.y 10 and yaw 350, -340 becomes 20, so
    // the yaw steps by -3 across zero.
    float b = std::fmod(euler.y - yaw, 360.0f);
    if (b < 0.0f) b += 360.0f;
    euler.y += (b > 180.0f ? b - 360.0f : b) * -0.15f;
    root->SetEulerAngles(euler);
    _posOld = Engine::Vector3::Lerp(_posOld, p + offset, Engine::Mathf::Clamp01(dt * _speedSmooothForward));
    ClampForwardX(*root, 0.01f);
}
