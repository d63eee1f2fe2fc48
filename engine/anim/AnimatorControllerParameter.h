#pragma once
// A parameter of an animation controller and its default value.
#include <string>

#include "engine/anim/AnimatorControllerParameterType.h"

namespace Engine {

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

}  // namespace Engine
