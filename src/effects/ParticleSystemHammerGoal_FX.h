#pragma once
// Hammers flying to the hammer counter found in the scene at start: pulled by
// clamp(2 × age³, 0, 1), arriving within a distance of 0.5; each arrival pops
// the hammer icon to twice its resting scale (no haptic).
#include "core/ui/HammersCounter.h"
#include "effects/ParticleGoalFlight.h"

class ParticleSystemHammerGoal_FX : public ParticleGoalFlight {
protected:
    void FindTarget() override;
    Engine::Transform* Target() const override { return Icon(); }
    Engine::Transform* Icon() const override;
    Engine::Transform* Counter() const override;
    float Pull(const Engine::Particle& particle) const override;
    bool Arrived(float distanceSquared) const override { return distanceSquared < 0.5f * 0.5f; }
    void OnArrival() override;

private:
    Engine::Ref<HammersCounter> _counter;
};
