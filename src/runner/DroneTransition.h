#pragma once
// 1 -> 18: a drone way.
#include "runner/BaseTransition.h"

// Adds only its own Init; construction is inherited unchanged from BaseTransition.
class DroneTransition : public BaseTransition {
public:
    using BaseTransition::BaseTransition;
    void Init() override;
};
