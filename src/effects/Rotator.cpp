/*
 * Scales velocity by the frame time, so the spin does not depend on frame rate.
 */
#include "effects/Rotator.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

void Rotator::OnEnable() {
    GetTransform().SetLocalEulerAngles(Engine::Vector3::Zero());
}

void Rotator::Update() {
    GetTransform().Rotate(velocity * Engine::Time::DeltaTime());
}
