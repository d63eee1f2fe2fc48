#pragma once
// What the character plays while sneaking.
#include "runner/AnimationParametrs.h"
#include "runner/AnimationState.h"

class InfoSneak {
public:
    ::AnimationState AnimationState{};
    ::AnimationParametrs AnimationParametrs{};
    float SpeedAnimation = 0.0f;
};
