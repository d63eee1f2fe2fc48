#pragma once
namespace Engine {

// The kinds of animator parameters.
enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

}  // namespace Engine
