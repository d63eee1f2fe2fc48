#pragma once
// Coins flying to the coin counter found in the scene at start: pulled by
// clamp(age³, 0, 1), arriving within a squared distance of 0.1, each arrival
// pops the coin icon to 1.7 × its resting scale and plays `vibration`.
#include "core/settings/SettingsAssetRef.h"
#include "core/settings/VibrationConfig.h"
#include "core/ui/CoinsCounter.h"
#include "effects/ParticleGoalFlight.h"

class ParticleSystemGoal_FX : public ParticleGoalFlight {
public:
    SettingsAssetRef<VibrationConfig> vibration;

protected:
    void FindTarget() override;
    Engine::Transform* Target() const override { return Icon(); }
    Engine::Transform* Icon() const override;
    Engine::Transform* Counter() const override;
    float Pull(const Engine::Particle& particle) const override;
    bool Arrived(float distanceSquared) const override { return distanceSquared < 0.1f; }
    void OnArrival() override;

private:
    Engine::Ref<CoinsCounter> _counter;
};
