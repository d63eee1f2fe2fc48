#pragma once
// A layer of an animation controller: its own state machine.
#include <string>
#include <vector>

#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorStateTransition.h"

namespace Engine {

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1.0f;
    std::vector<AnimatorState> states;
    std::string entryState;  // the first state when empty
    std::vector<AnimatorStateTransition> transitions;

    // Index of the state of that name, or -1.
    int FindState(std::string_view stateName) const {
        for (size_t i = 0; i < states.size(); ++i)
            if (states[i].name == stateName) return int(i);
        return -1;
    }
};

}  // namespace Engine
