#pragma once
// The steer on a balance beam: forward along the ground, drawn sideways toward
// the line of the beam's start point; the body's velocity is kept at zero.
#include <memory>

#include "runner/BodyMovement.h"
#include "runner/obstacles/ObstaclePosition.h"

class MoveBeam : public BodyMovement {
public:
    MoveBeam(SurfaceSlider* surfaceSlider, Engine::Rigidbody* rigidbody,
             std::shared_ptr<ObstaclePosition> way);
    void Movement(Engine::Vector3 direction, float speedForward, float speedSide) override;

private:
    std::shared_ptr<ObstaclePosition> _way;
    float _multiplayForward = 1.0f;
};
