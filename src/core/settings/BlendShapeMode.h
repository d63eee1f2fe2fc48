#pragma once
#include <array>
#include <utility>

// How body sizes map to blend shapes.
enum class BlendShapeMode { Shape0 = 0, ShapeClassic0_1 = 1 };

constexpr auto EnumNames(BlendShapeMode) {
    return std::array{std::pair{"Shape0", BlendShapeMode::Shape0},
                      std::pair{"ShapeClassic0_1", BlendShapeMode::ShapeClassic0_1}};
}
