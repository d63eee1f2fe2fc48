#pragma once
// The finish run's steer: forward along the ground, and sideways back to the
// track's centre line (x = 0) at PlayerSettings.SpeedSide until within 0.05 of it.
#include <memory>

#include "core/settings/PlayerSettings.h"
#include "runner/BodyMovement.h"
#include "runner/obstacles/ObstaclePosition.h"

class MoveFinish : public BodyMovement {
public:
    static constexpr float CENTRE_TOLERANCE = 0.05f;

    // The way is accepted and not used.
    MoveFinish(SurfaceSlider* surfaceSlider, Engine::Rigidbody* rigidbody,
               const Jolvek::PlayerSettings* playerSettings, std::shared_ptr<ObstaclePosition> way = nullptr);

    // The side speed is not used.
    void Movement(Engine::Vector3 direction, float speedForward, float speedSide) override;

private:
    const Jolvek::PlayerSettings* _playerSettings;
    float _multiplayForward = 1.0f;
};
