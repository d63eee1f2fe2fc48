#pragma once
// The shared design of the reward flights: after every frame, up to 50 live
// particles of `particleSystem1` are pulled toward the target's current world
// position by a fraction f that grows with their age (position += (target -
// position) × f); a particle that passes the arrival test dies at once and
// runs the arrival action (an icon pop, a haptic). A popped icon eases back to
// its resting scale (`targetScale`, taken at start) by clamp(frame time × 20,
// 0, 1) each frame. Disabled or destroyed, the flight puts its counter's scale
// back to one and the icon back to rest. Each frame with arrivals writes one
// "reward" trace line.
#include <vector>

#include "engine/fx/Particle.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

class ParticleGoalFlight : public Engine::Behaviour {
public:
    static constexpr int BUFFER_SIZE = 50;

    Engine::Ref<Engine::ParticleSystem> particleSystem1;
    Engine::Vector3 targetScale = Engine::Vector3::One();

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override { CleanUp(); }
    void OnDestroy() override { CleanUp(); }

protected:
    // Finds the target and its icon (at start).
    virtual void FindTarget() = 0;
    // The transform the particles fly to; none: nothing flies.
    virtual Engine::Transform* Target() const = 0;
    // The icon that pops (none for a flight without a pop).
    virtual Engine::Transform* Icon() const { return nullptr; }
    // The counter whose own scale the clean-up resets.
    virtual Engine::Transform* Counter() const { return nullptr; }
    virtual bool Pops() const { return Icon() != nullptr; }
    virtual float Pull(const Engine::Particle& particle) const = 0;
    virtual bool Arrived(float distanceSquared) const = 0;
    virtual void OnArrival() = 0;
    virtual void CleanUp();

    // age = 1 - remaining life / start life.
    static float Age01(const Engine::Particle& particle);

private:
    std::vector<Engine::Particle> _particles = std::vector<Engine::Particle>(BUFFER_SIZE);
};
