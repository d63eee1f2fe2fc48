/*
 * Reuses the Steer of MovePhysics with a frame-long step and a slope rule of its own.
 */
#include "runner/MoveDrone.h"

#include "engine/core/Time.h"

void MoveDrone::Movement(Engine::Vector3 direction, float speedForward, float speedSide) {
    Steer(direction, speedForward, speedSide, Engine::Time::DeltaTime());
}

Engine::Vector3 MoveDrone::ModifierDirection(Engine::Vector3 d) {
    // There is no NEAR_ZERO band here: y = -0.005 already counts as downhill.
    if (d.y < 0.0f)
        d.y = Settings().SpeedForwardDown();
    else
        _multiplayForward = d.y != 0.0f ? Settings().MultiplayForward() : 1.0f;
    return d;
}
