#pragma once
// A deadly obstacle: any contact kills (its splash effect moves to the
// character's hips, 1.5 higher while the character falls off a rotating beam,
// and its haptic plays); it stays armed until the character leaves it. The
// chunks of a broken barrier (tagged "Barrier") that hit it are destroyed.
#include "core/settings/SettingsAssetRef.h"
#include "core/settings/VibrationConfig.h"
#include "engine/assets/AssetReference.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Ref.h"
#include "runner/obstacles/Obstacle.h"

class DeadlyObstacle : public Obstacle {
public:
    // How much higher the splash stands during a fall off a rotating beam.
    static constexpr float ROTATE_FALL_RAISE = 1.5f;

    void SetVibration(Engine::AssetReference config) { _vibrationConfig.SetReference(std::move(config)); }
    void SetSplashFx(Engine::ParticleSystem* fx) { splashFX = fx; }

    void Impact(int weight, PlayerHandler& player) override;
    void Deactivation() override { SetIsDeath(false); }
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    SettingsAssetRef<VibrationConfig> _vibrationConfig;
    Engine::Ref<Engine::ParticleSystem> splashFX;
};
