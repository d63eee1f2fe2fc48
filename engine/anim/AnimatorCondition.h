#pragma once
// One condition of a transition: a parameter tested against a threshold.
#include <string>

namespace Engine {

// If and IfNot test a bool or a trigger; Greater and Less a float or an int;
// Equals and NotEqual an int.
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

}  // namespace Engine
