/*
 * Moves live particles toward a target late in the frame and ends those that arrive. LateUpdate
 * copies them out of the system, asks the derived class for pull and arrival, and writes them
 * back. Start has to run first, since it finds the target and records the icon's resting scale.
 */
#include "effects/ParticleGoalFlight.h"

#include <span>

#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

void ParticleGoalFlight::Start() {
    FindTarget();
    if (Engine::Transform* icon = Icon()) targetScale = icon->LocalScale();
}

// A start lifetime of zero counts as fully aged, which avoids dividing by zero. With 0.25 left of
// 1, the age is 0.75.
float ParticleGoalFlight::Age01(const Engine::Particle& particle) {
    const float start = particle.StartLifetime();
    return start > 0.0f ? 1.0f - particle.RemainingLifetime() / start : 1.0f;
}

void ParticleGoalFlight::LateUpdate() {
    Engine::Transform* target = Target();
    Engine::ParticleSystem* system = particleSystem1.Get();
    if (!target) return;
    int arrived = 0;
    if (system) {
        const int count = system->GetParticles(std::span<Engine::Particle>(_particles));
        const Engine::Vector3 goal = target->Position();
        for (int i = 0; i < count; ++i) {
            Engine::Particle& p = _particles[size_t(i)];
            const Engine::Vector3 position = p.Position() + (goal - p.Position()) * Pull(p);
            p.SetPosition(position);
            if (Arrived((goal - position).SqrMagnitude())) {
                p.SetRemainingLifetime(0.0f);
                OnArrival();
                ++arrived;
            }
        }
        // The loop changed copies, so no move or death takes effect until they are written back.
        system->SetParticles(std::span<const Engine::Particle>(_particles), count);
    }
    // Runs after the arrivals, so a fresh pop already eases in this frame: a 0.02 s frame covers
    // 0.4 of the way back, and 0.05 s or more all of it.
    if (Pops())
        if (Engine::Transform* icon = Icon())
            icon->SetLocalScale(icon->LocalScale() +
                                (targetScale - icon->LocalScale()) *
                                    Engine::Mathf::Clamp(Engine::Time::DeltaTime() * 20.0f, 0.0f, 1.0f));
    if (arrived > 0 && Engine::Trace::Wants("reward"))
        Engine::Trace::Write("reward", {{"object", GetGameObject().Name()},
                                        {"target", (Counter() ? Counter() : target)->GetGameObject().Name()},
                                        {"arrived", arrived}});
}

// Sets fixed values instead of undoing changes, so running on disable and again on destroy gives
// the same result.
void ParticleGoalFlight::CleanUp() {
    if (!Target()) return;
    if (Engine::Transform* counter = Counter()) counter->SetLocalScale(Engine::Vector3::One());
    if (Pops())
        if (Engine::Transform* icon = Icon()) icon->SetLocalScale(targetScale);
}
