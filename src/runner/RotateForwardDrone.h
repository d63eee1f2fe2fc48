#pragma once
// Turning while flying a drone: the heading from the eased old position gives
// a turn blend in [-1, 1] (25 degrees a full turn) that eases at 10 per second
// and goes to the callback (the drone turn parameter); the yaw moves 15% of the
// way toward the heading per call; the forward vector's x stays within
// [-0.01, 0.01].
#include <functional>

#include "runner/RotateBase.h"

class RotateForwardDrone : public RotateBase {
public:
    RotateForwardDrone(Engine::Transform* root, float speedSmooth, std::function<void(float)> onTurn);
    // The direction is not used.
    void ToRotateMovingForward(Engine::Vector3 offset, Engine::Vector3 direction) override;
    float LastBlendTurnParam() const { return _lastBlendTurnParam; }

private:
    std::function<void(float)> _onTurn;
    float _lastBlendTurnParam = 0.0f;
};
