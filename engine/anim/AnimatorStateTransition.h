#pragma once
// A transition between two states of a layer, taken when all its conditions
// hold (and, with an exit time, once the source state has played that far).
#include <string>
#include <vector>

#include "engine/anim/AnimatorCondition.h"

namespace Engine {

struct AnimatorStateTransition {
    // Source state; empty for a transition from any state (checked first).
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;             // normalised time of the source state
    float duration = 0.0f;             // cross-fade length in seconds
    float offset = 0.0f;               // normalised start time of the destination
    bool canTransitionToSelf = false;  // any-state transitions only
};

}  // namespace Engine
