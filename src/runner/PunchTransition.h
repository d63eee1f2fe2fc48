#pragma once
// 1 -> 10: every punch; stops `from` and the current state.
#include "runner/BaseTransition.h"

class PunchTransition : public BaseTransition {
public:
    using BaseTransition::BaseTransition;
    void Init() override;
};
