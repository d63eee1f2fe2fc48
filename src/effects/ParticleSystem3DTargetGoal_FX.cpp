/*
 * Finds the named target, works out the pull from age and plays the vibration on arrival, if one
 * is set.
 */
#include "effects/ParticleSystem3DTargetGoal_FX.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

void ParticleSystem3DTargetGoal_FX::FindTarget() {
    Engine::GameObject* go = Engine::GameObject::Find(_targetName);
    _target = go ? &go->GetTransform() : nullptr;
}

float ParticleSystem3DTargetGoal_FX::Pull(const Engine::Particle& particle) const {
    const float age = Age01(particle);
    // Cubing holds young particles back: age 0.5 gives 0.125, age 0.9 gives 0.729.
    return Engine::Mathf::Clamp(age * age * age, 0.0f, 1.0f);
}

void ParticleSystem3DTargetGoal_FX::OnArrival() {
    if (VibrationConfig* config = vibration.Get()) config->Vibrate();
}
