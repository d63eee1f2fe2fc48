#pragma once
// Turning in the finish curve jump: the root's local Euler angles ease toward
// the target angles by the fixed step x the smoothing speed.
#include "runner/RotateBase.h"

class RotateForwardFinish : public RotateBase {
public:
    using RotateBase::RotateBase;
    // The offset is not used; the target is read as Euler angles.
    void ToRotateMovingForward(Engine::Vector3 offset, Engine::Vector3 target) override;
};
