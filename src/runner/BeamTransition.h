/*
 * Adds only Init to BaseTransition, whose constructor and disposal it reuses.
 */
#pragma once
// 1 -> 8: a beam way.
#include "runner/BaseTransition.h"

class BeamTransition : public BaseTransition {
public:
    using BaseTransition::BaseTransition;
    void Init() override;
};
