#pragma once
// Turning while standing: the root's forward vector eases toward the target
// direction by the frame delta x the smoothing speed.
#include "runner/RotateBase.h"

class RotateForwardIdle : public RotateBase {
public:
    using RotateBase::RotateBase;
    // The offset is not used.
    void ToRotateMovingForward(Engine::Vector3 offset, Engine::Vector3 target) override;
};
