#pragma once
// Turning while standing: the root's forward vector eases toward the target
// direction by the frame delta x the smoothing speed. A target exactly behind
// the root (turning to face the camera from straight ahead) is approached from
// a hair to the root's right, since easing between opposite vectors never
// leaves the line between them.
#include "runner/RotateBase.h"

class RotateForwardIdle : public RotateBase {
public:
    static constexpr float OPPOSITE_DOT = -0.9999f;
    static constexpr float OPPOSITE_NUDGE = 0.01f;

    using RotateBase::RotateBase;
    // The offset is not used.
    void ToRotateMovingForward(Engine::Vector3 offset, Engine::Vector3 target) override;
};
