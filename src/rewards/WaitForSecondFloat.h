#pragma once
// A step that waits _time seconds of game time (fractions too).
#include "effects/ISequence.h"

namespace Trosmel {

class WaitForSecondFloat : public ISequence {
public:
    float _time = 0.5f;

    void Init() override {}
    Engine::Routine Do() override;
};

}  // namespace Trosmel
