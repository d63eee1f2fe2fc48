/*
 * Ties the inherited flight to the coin counter. FindTarget stores a reference, the accessors
 * resolve it again on each call, and they return null when it no longer resolves.
 */
#include "effects/ParticleSystemGoal_FX.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

void ParticleSystemGoal_FX::FindTarget() {
    _counter = Engine::GameObject::FindObjectOfType<CoinsCounter>();
}

Engine::Transform* ParticleSystemGoal_FX::Icon() const {
    const CoinsCounter* counter = _counter.Get();
    return counter ? counter->CoinPosition() : nullptr;
}

Engine::Transform* ParticleSystemGoal_FX::Counter() const {
    CoinsCounter* counter = _counter.Get();
    return counter ? &counter->GetTransform() : nullptr;
}

float ParticleSystemGoal_FX::Pull(const Engine::Particle& particle) const {
    const float age = Age01(particle);
    // Cubing keeps the pull weak at first: age 0.5 gives 0.125.
    return Engine::Mathf::Clamp(age * age * age, 0.0f, 1.0f);
}

void ParticleSystemGoal_FX::OnArrival() {
    // Scaled from targetScale, not the current scale, so arrivals in quick succession do not
    // compound.
    if (Engine::Transform* icon = Icon()) icon->SetLocalScale(targetScale * 1.7f);
    if (VibrationConfig* config = vibration.Get()) config->Vibrate();
}
