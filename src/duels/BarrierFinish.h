#pragma once
// One wall of the multiplier finish (a solid collider; the flying enemy's own
// trigger stops its flight on it). On the first collision with a ragdoll limb
// (an object carrying a joint) it plays the wall-hit effect at the limb, its
// haptic, a short shake of the main camera and GameEvents.OnNotification;
// later collisions do nothing.
#include "core/settings/SettingsAssetRef.h"
#include "core/settings/VibrationConfig.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Behaviour.h"

class BarrierFinish : public Engine::Behaviour {
public:
    static constexpr float SHAKE_INTENSITY = 0.1f;
    static constexpr float SHAKE_SECONDS = 0.1f;

    void SetVibrationConfigComplete(Engine::AssetReference config) {
        _vibrationConfigComplete.SetReference(std::move(config));
    }
    bool IsActive() const { return _isActive; }

    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    SettingsAssetRef<VibrationConfig> _vibrationConfigComplete;
    bool _isActive = false;
};
