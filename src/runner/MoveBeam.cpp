/*
 * Turns one frame into a body offset whose side part heads for the way's start point and whose
 * forward part follows the ground.
 */
#include "runner/MoveBeam.h"

#include "engine/core/Time.h"

MoveBeam::MoveBeam(SurfaceSlider* surfaceSlider, Engine::Rigidbody* rigidbody,
                   std::shared_ptr<ObstaclePosition> way)
    : BodyMovement(surfaceSlider, rigidbody), _way(std::move(way)) {}

void MoveBeam::Movement(Engine::Vector3 direction, float speedForward, float speedSide) {
    Engine::Rigidbody* body = _rigidbody.Get();
    const float dt = Engine::Time::DeltaTime();
    const float forward = AlongSurface(direction).z;
    // Without a way there is no line to follow: the body only moves forward.
    const float side = body && _way ? AlongSurface(_way->StartPosition - body->Position()).x : 0.0f;
    // The vertical offset is 0 even on a slope.
    MoveBy(Engine::Vector3(side * dt * speedSide, 0.0f, forward * _multiplayForward * speedForward * dt));
    // Clears leftover momentum, so it adds no drift to the offset just requested.
    if (body) body->SetVelocity(Engine::Vector3::Zero());
}
