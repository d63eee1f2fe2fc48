#pragma once
// 14 -> 15: the jump onto the finish (any jump way but Jump, JumpFan,
// JumpBeams and JumpSlide).
#include "runner/BaseTransition.h"

class JumpTransitionFinish : public BaseTransition {
public:
    using BaseTransition::BaseTransition;
    void Init() override;
};
