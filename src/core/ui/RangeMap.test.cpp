// The display's linear map, unclamped, and its empty input range.
#include "core/ui/RangeMap.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Modules::UI::RangeMap;

// Compares each row with a small tolerance, then checks the Vector2 overload.
TEST(RangeMap, MapsLinearlyWithoutClampingAndGivesTheLowerEndForAnEmptyRange) {
    struct Case {
        float v, a, b, c, d, expected;
    };
    // The fourth row, worked out: (350 - 340) * (360 - 301) / (360 - 340) + 301 = 330.5. The
    // second and fifth rows lie outside the input range and must overshoot the output.
    const std::vector<Case> cases = {
        {5, 0, 10, 0, 1, 0.5f},
        {15, 0, 10, 0, 1, 1.5f},
        {-2, -2, 10, 0, 1, 0.0f},
        {350, 340, 360, 301, 360, 330.5f},
        {-1, 0, 1.5f, 0, 40, -26.666666f},
        {7, 3, 3, 4, 9, 4.0f},  // min = max: the output's lower end
        {3, 3, 3, 0, 1, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(RangeMap::Map(c.v, c.a, c.b, c.c, c.d), c.expected, 1e-4f)
            << c.v << " in " << c.a << ".." << c.b;
    // Here a = b = 0, so both axes give c.
    const Engine::Vector2 marker = RangeMap::Map(4, 0, 0, {-300, 10}, {300, 60});
    EXPECT_EQ(marker, Engine::Vector2(-300, 10));
}

}  // namespace
