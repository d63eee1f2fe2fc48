/*
 * Supplies the hammer counter to the inherited flight. The accessors resolve the stored reference
 * on each call and return null when it no longer resolves.
 */
#include "effects/ParticleSystemHammerGoal_FX.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

void ParticleSystemHammerGoal_FX::FindTarget() {
    _counter = Engine::GameObject::FindObjectOfType<HammersCounter>();
}

Engine::Transform* ParticleSystemHammerGoal_FX::Icon() const {
    const HammersCounter* counter = _counter.Get();
    return counter ? counter->HammerPosition() : nullptr;
}

Engine::Transform* ParticleSystemHammerGoal_FX::Counter() const {
    HammersCounter* counter = _counter.Get();
    return counter ? &counter->GetTransform() : nullptr;
}

float ParticleSystemHammerGoal_FX::Pull(const Engine::Particle& particle) const {
    const float age = Age01(particle);
    // At age 0.5 this gives 0.25; from an age of about 0.79 the clamp holds it at 1.
    return Engine::Mathf::Clamp(2.0f * age * age * age, 0.0f, 1.0f);
}

void ParticleSystemHammerGoal_FX::OnArrival() {
    if (Engine::Transform* icon = Icon()) icon->SetLocalScale(targetScale * 2.0f);
}
