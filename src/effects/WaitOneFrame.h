/*
 * A sequence step with nothing to prepare, used to let a frame pass.
 */
#pragma once
// Waits one frame.
#include "effects/ISequence.h"

class WaitOneFrame : public ISequence {
public:
    void Init() override {}
    Engine::Routine Do() override;
};
