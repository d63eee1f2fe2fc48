#pragma once
// How a character state turns the character's model toward its movement.
#include "engine/math/Vector3.h"

class IRotateForward {
public:
    virtual ~IRotateForward() = default;
    virtual void ToRotateMovingForward(Engine::Vector3 offset, Engine::Vector3 direction) = 0;
    virtual void SetPositionOld(Engine::Vector3 position) = 0;
};
