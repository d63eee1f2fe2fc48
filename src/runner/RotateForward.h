#pragma once
// Turns the model root toward its movement: the yaw is the heading from the
// eased old position to the root's position, and the old position eases toward
// the next position (root + offset) by the fixed step x the smoothing speed.
// The forward vector's x stays within [-0.3, 0.3].
#include "runner/RotateBase.h"

class RotateForward : public RotateBase {
public:
    static constexpr float DEFAULT_SMOOTH = 1.1f;
    static constexpr float FORWARD_X_LIMIT = 0.3f;

    explicit RotateForward(Engine::Transform* root, float speedSmooth = DEFAULT_SMOOTH)
        : RotateBase(root, speedSmooth) {}
    // The direction is not used.
    void ToRotateMovingForward(Engine::Vector3 offset, Engine::Vector3 direction) override;

protected:
    Engine::Vector3 _pos{};
};
