#pragma once
// Spins about its own axes by `velocity` degrees per second; enabling it
// resets its local angles to zero.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class Rotator : public Engine::Behaviour {
public:
    Engine::Vector3 velocity;

    void OnEnable() override;
    void Update() override;
};
