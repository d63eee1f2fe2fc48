#pragma once
// 1 -> 12: every wall to punch through.
#include "runner/BaseTransition.h"

class PunchWallTransition : public BaseTransition {
public:
    using BaseTransition::BaseTransition;
    void Init() override;
};
