#pragma once
// Particles flying to the scene object named `_targetName` (looked up at
// start): pulled by clamp(age³, 0, 1), arriving within a squared distance of
// 0.1; each arrival plays `vibration`. No icon pops; the clean-up resets the
// target's own scale.
#include <string>

#include "core/settings/SettingsAssetRef.h"
#include "core/settings/VibrationConfig.h"
#include "effects/ParticleGoalFlight.h"

class ParticleSystem3DTargetGoal_FX : public ParticleGoalFlight {
public:
    std::string _targetName;
    SettingsAssetRef<VibrationConfig> vibration;

protected:
    void FindTarget() override;
    Engine::Transform* Target() const override { return _target.Get(); }
    Engine::Transform* Counter() const override { return _target.Get(); }
    float Pull(const Engine::Particle& particle) const override;
    bool Arrived(float distanceSquared) const override { return distanceSquared < 0.1f; }
    void OnArrival() override;

private:
    Engine::Ref<Engine::Transform> _target;
};
