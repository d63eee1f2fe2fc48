/*
 * Settles how two touching surfaces merge a friction or bounciness value: the higher-ranked mode
 * is chosen, then applied to both numbers.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

namespace Engine {
namespace {
// The ranks are spelled out because the enum's values don't follow them: Multiply is 1 and Minimum
// 2, yet Multiply outranks Minimum.
int Priority(PhysicMaterialCombine mode) {
    switch (mode) {
        case PhysicMaterialCombine::Average:
            return 0;
        case PhysicMaterialCombine::Minimum:
            return 1;
        case PhysicMaterialCombine::Multiply:
            return 2;
        case PhysicMaterialCombine::Maximum:
            return 3;
    }
    return 0;
}
}  // namespace

float PhysicMaterial::Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB) {
    // Ranks are distinct, so a tie means equal modes and argument order has no effect. Example:
    // 0.6 with Average and 0.2 with Multiply gives 0.12.
    PhysicMaterialCombine mode = Priority(modeA) >= Priority(modeB) ? modeA : modeB;
    switch (mode) {
        case PhysicMaterialCombine::Average:
            return (a + b) * 0.5f;
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
    }
    return (a + b) * 0.5f;
}

}  // namespace Engine
