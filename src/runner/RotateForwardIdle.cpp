/*
 * One call makes one easing step of the root's forward vector, first moving the start aside when
 * the target lies behind.
 */
#include "runner/RotateForwardIdle.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

void RotateForwardIdle::ToRotateMovingForward(Engine::Vector3, Engine::Vector3 target) {
    Engine::Transform* root = _root.Get();
    if (!root) return;
    Engine::Vector3 from = root->Forward();
    // For unit vectors the dot is the cosine, so this means within about 0.8 degrees of opposite.
    if (Engine::Vector3::Dot(from, target.Normalized()) < OPPOSITE_DOT)
        from = from + root->Right() * OPPOSITE_NUDGE;
    root->SetForward(Engine::Vector3::Lerp(
        from, target, Engine::Mathf::Clamp01(Engine::Time::DeltaTime() * _speedSmooothForward)));
}
