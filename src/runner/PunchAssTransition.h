#pragma once
// 1 -> 11: every butt fight; the data also tells whether the character was
// running or standing up.
#include "runner/BaseTransition.h"

class PunchAssTransition : public BaseTransition {
public:
    using BaseTransition::BaseTransition;
    void Init() override;
};
