#pragma once
// How a character state moves the character's body on a physics step.
#include "engine/math/Vector3.h"

class IMovement {
public:
    virtual ~IMovement() = default;
    // The offset applied in the last step.
    virtual Engine::Vector3 CurrentOffset() const = 0;
    virtual void SetCurrentOffset(Engine::Vector3 value) = 0;
    virtual void Movement(Engine::Vector3 direction, float speedForward, float speedSide) = 0;
};
