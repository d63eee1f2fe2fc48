#pragma once
// Dollars flying to the dollar counter found in the scene at start: pulled by
// clamp(3 × (1 - remaining life ÷ (start life + 0.2))⁵, 0, 1), arriving within
// a distance of 0.1. The icon pops to twice its resting scale, and eases back,
// only while the class-wide flag is set: the first dollar flight that starts
// while it is clear sets it and owns it; when the owner is disabled or
// destroyed the flag clears for all of them.
#include "core/ui/DollatsCounter.h"
#include "effects/ParticleGoalFlight.h"

class ParticleSystemDollarsGoal_FX : public ParticleGoalFlight {
public:
    static inline bool _isScale = false;
    bool _localScale = false;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void FindTarget() override;
    Engine::Transform* Target() const override { return DollarIcon(); }
    Engine::Transform* Icon() const override { return DollarIcon(); }
    Engine::Transform* Counter() const override;
    bool Pops() const override { return _isScale && DollarIcon(); }
    float Pull(const Engine::Particle& particle) const override;
    bool Arrived(float distanceSquared) const override { return distanceSquared < 0.1f * 0.1f; }
    void OnArrival() override;

private:
    Engine::Transform* DollarIcon() const;
    void ReleaseFlag();

    Engine::Ref<DollatsCounter> _counter;
};
