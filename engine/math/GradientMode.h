#pragma once
// How a Gradient reads between its keys.
namespace Engine {

enum class GradientMode {
    Blend = 0,  // linear blend between the neighbouring keys
    Fixed = 1,  // the first key at or after the time, no blending
};

}  // namespace Engine
