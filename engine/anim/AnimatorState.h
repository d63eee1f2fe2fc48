#pragma once
// A state of a layer: the clip it plays and its speed.
#include <string>

namespace Engine {

struct AnimatorState {
    std::string name;
    std::string clip;  // clip name; empty for a state without motion
    float speed = 1.0f;
    std::string speedParameter;  // a float parameter that multiplies the speed, or empty
};

}  // namespace Engine
