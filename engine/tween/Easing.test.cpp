/*
 * Compares Easing::Evaluate with a table of expected results, sampled at five points for each
 * ease, and checks how progress outside 0 to 1 is handled. The table drives the first test: a row
 * names an ease and its values, and the test gathers the eases it has seen to show that none of
 * the COUNT eases is left out. When COUNT grows, the table needs a row for the added ease.
 */
#include "engine/tween/Easing.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

using namespace Engine;

namespace {
// at[i] is the expected result for ts[i] in the test below, so both lists must keep the same
// order.
struct EaseCase {
    Ease ease;
    std::array<float, 5> at;  // t = 0, 0.25, 0.5, 0.75, 1
};

// Reference values of the standard easing formulas.
const EaseCase CASES[] = {
    {Ease::Linear, {0.0f, 0.250000f, 0.500000f, 0.750000f, 1.000000f}},
    {Ease::InSine, {0.0f, 0.076120f, 0.292893f, 0.617317f, 1.000000f}},
    {Ease::OutSine, {0.0f, 0.382683f, 0.707107f, 0.923880f, 1.000000f}},
    {Ease::InOutSine, {0.0f, 0.146447f, 0.500000f, 0.853553f, 1.000000f}},
    {Ease::InQuad, {0.0f, 0.062500f, 0.250000f, 0.562500f, 1.000000f}},
    {Ease::OutQuad, {0.0f, 0.437500f, 0.750000f, 0.937500f, 1.000000f}},
    {Ease::InOutQuad, {0.0f, 0.125000f, 0.500000f, 0.875000f, 1.000000f}},
    {Ease::InCubic, {0.0f, 0.015625f, 0.125000f, 0.421875f, 1.000000f}},
    {Ease::OutCubic, {0.0f, 0.578125f, 0.875000f, 0.984375f, 1.000000f}},
    {Ease::InOutCubic, {0.0f, 0.062500f, 0.500000f, 0.937500f, 1.000000f}},
    {Ease::InQuart, {0.0f, 0.003906f, 0.062500f, 0.316406f, 1.000000f}},
    {Ease::OutQuart, {0.0f, 0.683594f, 0.937500f, 0.996094f, 1.000000f}},
    {Ease::InOutQuart, {0.0f, 0.031250f, 0.500000f, 0.968750f, 1.000000f}},
    {Ease::InQuint, {0.0f, 0.000977f, 0.031250f, 0.237305f, 1.000000f}},
    {Ease::OutQuint, {0.0f, 0.762695f, 0.968750f, 0.999023f, 1.000000f}},
    {Ease::InOutQuint, {0.0f, 0.015625f, 0.500000f, 0.984375f, 1.000000f}},
    {Ease::InExpo, {0.0f, 0.005524f, 0.031250f, 0.176777f, 1.000000f}},
    {Ease::OutExpo, {0.0f, 0.823223f, 0.968750f, 0.994476f, 1.000000f}},
    {Ease::InOutExpo, {0.0f, 0.015625f, 0.500000f, 0.984375f, 1.000000f}},
    {Ease::InCirc, {0.0f, 0.031754f, 0.133975f, 0.338562f, 1.000000f}},
    {Ease::OutCirc, {0.0f, 0.661438f, 0.866025f, 0.968246f, 1.000000f}},
    {Ease::InOutCirc, {0.0f, 0.066987f, 0.500000f, 0.933013f, 1.000000f}},
    {Ease::InBack, {0.0f, -0.064137f, -0.087698f, 0.182590f, 1.000000f}},
    {Ease::OutBack, {0.0f, 0.817410f, 1.087697f, 1.064137f, 1.000000f}},
    {Ease::InOutBack, {0.0f, -0.099682f, 0.500000f, 1.099682f, 1.000000f}},
    {Ease::InElastic, {0.0f, -0.005524f, -0.015625f, 0.088388f, 1.000000f}},
    {Ease::OutElastic, {0.0f, 0.911612f, 1.015625f, 1.005524f, 1.000000f}},
    {Ease::InOutElastic, {0.0f, 0.011969f, 0.500000f, 0.988031f, 1.000000f}},
    {Ease::InBounce, {0.0f, 0.027344f, 0.234375f, 0.527344f, 1.000000f}},
    {Ease::OutBounce, {0.0f, 0.472656f, 0.765625f, 0.972656f, 1.000000f}},
    {Ease::InOutBounce, {0.0f, 0.117188f, 0.500000f, 0.882812f, 1.000000f}},
};
}  // namespace

// Example: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, the second value of its row.
TEST(EasingTest, EveryEaseMatchesItsKnownValues) {
    const float ts[5] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    std::set<Ease> covered;
    for (const auto& c : CASES) {
        covered.insert(c.ease);
        // The table is rounded to six decimals, so the tolerance has to cover that rounding as
        // well as float error: InQuart at 0.25 is 0.00390625 but is listed as 0.003906.
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(Easing::Evaluate(c.ease, ts[i]), c.at[size_t(i)], 2e-5f)
                << Easing::Name(c.ease) << " at " << ts[i];
    }
    // The set holds distinct eases, so a row entered twice cannot make up for a missing one.
    EXPECT_EQ(int(covered.size()), Easing::COUNT);
}

// Both eases leave the 0 to 1 range between their ends, so running the formula on past the ends
// would show. The comparison is exact: the end values must be 0 and 1 without rounding error.
TEST(EasingTest, ProgressOutsideZeroToOneIsClamped) {
    EXPECT_EQ(Easing::Evaluate(Ease::OutBack, -0.5f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(Ease::InElastic, 1.5f), 1.0f);
}
