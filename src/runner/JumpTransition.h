#pragma once
// 1 -> 9: a jump way. Nothing happens while the character stands up; otherwise
// the current state is stopped, and any way but JumpFinish switches.
#include "runner/BaseTransition.h"

class JumpTransition : public BaseTransition {
public:
    using BaseTransition::BaseTransition;
    void Init() override;
};
