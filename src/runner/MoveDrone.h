#pragma once
// The steer while flying a drone: as the running steer, with the frame delta
// as step time; any rise or fall of the ground multiplies the forward speed by
// PlayerSettings.MultiplayForward, and going down sets the vertical offset to
// PlayerSettings.SpeedForwardDown.
#include "runner/MovePhysics.h"

class MoveDrone : public MovePhysics {
public:
    using MovePhysics::MovePhysics;
    void Movement(Engine::Vector3 direction, float speedForward, float speedSide) override;
    Engine::Vector3 ModifierDirection(Engine::Vector3 directionAlongSurface) override;
};
