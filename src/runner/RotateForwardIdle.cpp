#include "runner/RotateForwardIdle.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

void RotateForwardIdle::ToRotateMovingForward(Engine::Vector3, Engine::Vector3 target) {
    if (Engine::Transform* root = _root.Get())
        root->SetForward(
            Engine::Vector3::Lerp(root->Forward(), target,
                                  Engine::Mathf::Clamp01(Engine::Time::DeltaTime() * _speedSmooothForward)));
}
