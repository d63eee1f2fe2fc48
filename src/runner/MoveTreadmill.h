#pragma once
// The running steer on a treadmill: without steering input (the zero
// direction) the belt carries the character forward at
// PlayerSettings.SpeedForwardTreadmillDown.
#include "runner/MovePhysics.h"

class MoveTreadmill : public MovePhysics {
public:
    using MovePhysics::MovePhysics;
    Engine::Vector3 ModifierDirection(Engine::Vector3 directionAlongSurface) override;
};
