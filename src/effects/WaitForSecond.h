#pragma once
// Waits _time whole seconds of game time (0: until the next frame).
#include <cstdint>

#include "effects/ISequence.h"

class WaitForSecond : public ISequence {
public:
    int32_t _time = 1;

    void Init() override {}
    Engine::Routine Do() override;
};
