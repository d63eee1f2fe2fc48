/*
 * Projects the direction on the ground and scales it by the frame delta, dropping the vertical
 * part.
 */
#include "runner/MovePoint.h"

#include "engine/core/Time.h"

void MovePoint::Movement(Engine::Vector3 direction, float speedForward, float speedSide) {
    const float dt = Engine::Time::DeltaTime();
    Engine::Vector3 v = AlongSurface(direction);
    MoveBy(Engine::Vector3(v.x * dt * speedSide, 0.0f, v.z * dt * speedForward));
}
