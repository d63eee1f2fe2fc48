/*
 * One call makes one spherical step of the root's rotation; the offset and the old position play
 * no part.
 */
#include "runner/RotateSlerp.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

void RotateSlerp::ToRotateMovingForward(Engine::Vector3, Engine::Vector3 direction) {
    Engine::Transform* root = _root.Get();
    const SurfaceSlider* slider = _surfaceSlider.Get();
    // Both references are needed, so when either is empty the rotation stays as it is.
    if (!root || !slider) return;
    const Engine::Quaternion target = Engine::Quaternion::FromToRotation(direction, slider->Normal());
    root->SetRotation(Engine::Quaternion::Slerp(root->Rotation(), target,
                                                _speedSmooothForward * Engine::Time::DeltaTime()));
}
