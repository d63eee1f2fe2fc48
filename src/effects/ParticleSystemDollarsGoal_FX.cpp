/*
 * Pulls particles to the dollar counter and shares one icon pop between flights. The first to
 * start claims `_isScale` and notes that in `_localScale`, so only the claimant clears it again.
 */
#include "effects/ParticleSystemDollarsGoal_FX.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

void ParticleSystemDollarsGoal_FX::Start() {
    if (!_isScale) {
        _isScale = true;
        _localScale = true;
    }
    ParticleGoalFlight::Start();
}

// Disabling and destroying both come here; the second time `_localScale` is false, so a flag
// claimed by another flight since then survives.
void ParticleSystemDollarsGoal_FX::ReleaseFlag() {
    CleanUp();
    if (_localScale) {
        _isScale = false;
        _localScale = false;
    }
}

void ParticleSystemDollarsGoal_FX::OnDisable() {
    ReleaseFlag();
}

void ParticleSystemDollarsGoal_FX::OnDestroy() {
    ReleaseFlag();
}

void ParticleSystemDollarsGoal_FX::FindTarget() {
    _counter = Engine::GameObject::FindObjectOfType<DollatsCounter>();
}

Engine::Transform* ParticleSystemDollarsGoal_FX::DollarIcon() const {
    const DollatsCounter* counter = _counter.Get();
    return counter ? counter->DollarPosition() : nullptr;
}

Engine::Transform* ParticleSystemDollarsGoal_FX::Counter() const {
    DollatsCounter* counter = _counter.Get();
    return counter ? &counter->GetTransform() : nullptr;
}

float ParticleSystemDollarsGoal_FX::Pull(const Engine::Particle& particle) const {
    // The added 0.2 keeps the divisor above zero for a zero lifetime. With a life of 1, half
    // spent, share is 0.583 and the pull about 0.2.
    const float share = 1.0f - particle.RemainingLifetime() / (particle.StartLifetime() + 0.2f);
    return Engine::Mathf::Clamp(3.0f * std::pow(share, 5.0f), 0.0f, 1.0f);
}

void ParticleSystemDollarsGoal_FX::OnArrival() {
    if (!_isScale) return;
    // Scales from the resting size, so repeated arrivals do not add up.
    if (Engine::Transform* icon = DollarIcon()) icon->SetLocalScale(targetScale * 2.0f);
}
