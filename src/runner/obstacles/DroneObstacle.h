#pragma once
// A drone to ride: entering its first trigger offers the way from the mount
// point to the dismount point (a Drone way that a character below health 40
// takes, carrying the drone itself as its data) and closes the trigger, so the
// drone is offered once. The ride reads the drone's rig, animator and settings.
#include <memory>

#include "core/settings/ObstacleDroneSettings.h"
#include "core/settings/SettingsAssetRef.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "runner/obstacles/IPositiveObstacle.h"

class DroneObstacle : public Engine::Behaviour, public IPositiveObstacle {
public:
    static constexpr int MORE_THEN_PLAYER_HEALTH = 40;

    void SetMountPosition(Engine::Transform* point) { _mountPosition = point; }
    void SetDismountPosition(Engine::Transform* point) { _dismountPosition = point; }
    void SetFirstTrigger(Engine::Collider* trigger) { _firstTrigger = trigger; }
    void SetDroneRig(Engine::GameObject* rig) { _droneRig = rig; }
    void SetSettings(Engine::AssetReference settings) { _settings.SetReference(std::move(settings)); }
    void SetDroneAnimator(Engine::Animator* animator) { _droneAnimator = animator; }

    Engine::GameObject* DroneRig() const { return _droneRig.Get(); }
    // Null when none is set or it cannot be loaded.
    const Jolvek::ObstacleDroneSettings* Settings() const { return _settings.Get(); }
    Engine::Animator* DroneAnimator() const { return _droneAnimator.Get(); }
    Engine::Collider* FirstTrigger() const { return _firstTrigger.Get(); }

    std::shared_ptr<ObstaclePosition> GetPositionWay(PlayerHandler& player) override;

private:
    Engine::Ref<Engine::Transform> _mountPosition;
    Engine::Ref<Engine::Transform> _dismountPosition;
    Engine::Ref<Engine::Collider> _firstTrigger;
    Engine::Ref<Engine::GameObject> _droneRig;
    SettingsAssetRef<Jolvek::ObstacleDroneSettings> _settings;
    Engine::Ref<Engine::Animator> _droneAnimator;
};
