#pragma once
// A plain steer along the ground by the frame delta: x by the side speed, z by
// the forward speed, no vertical movement.
#include "runner/BodyMovement.h"

class MovePoint : public BodyMovement {
public:
    using BodyMovement::BodyMovement;
    void Movement(Engine::Vector3 direction, float speedForward, float speedSide) override;
};
