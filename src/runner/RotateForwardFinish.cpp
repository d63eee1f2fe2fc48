/*
 * One call makes one easing step from the root's present local angles, and does nothing when the
 * root reference is empty.
 */
#include "runner/RotateForwardFinish.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

void RotateForwardFinish::ToRotateMovingForward(Engine::Vector3, Engine::Vector3 target) {
    if (Engine::Transform* root = _root.Get())
        root->SetLocalEulerAngles(Engine::Vector3::Lerp(
            root->LocalEulerAngles(), target,
            Engine::Mathf::Clamp01(Engine::Time::FixedDeltaTime() * _speedSmooothForward)));
}
