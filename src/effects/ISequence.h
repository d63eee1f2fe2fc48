#pragma once
// One step of an authored step list: Init prepares it, Do gives the timed
// routine that performs it; the list waits for that routine to end. A step
// whose scene reference is missing throws from Do, which ends its list there.
#include "engine/scene/Routine.h"

class ISequence {
public:
    virtual ~ISequence() = default;
    virtual void Init() = 0;
    virtual Engine::Routine Do() = 0;
};
