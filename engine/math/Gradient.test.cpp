/*
 * Checks gradient evaluation in both modes, with colour and alpha keys placed at different times
 * so that a mix-up of the two lists would show. It also covers the held ends, the defaults for
 * missing keys, and keys supplied out of order.
 */
#include "engine/math/Gradient.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(GradientBlend, InterpolatesColourAndAlphaIndependently) {
    // Alpha runs from 1 at time 0 to 0 at time 0.5, so at 0.25 alpha is halfway while the colour
    // is only a quarter of the way.
    Gradient g({{Color::Red(), 0}, {Color::Blue(), 1}}, {{1, 0}, {0, 0.5f}});
    EXPECT_EQ(g.Evaluate(0.25f), Color(0.75f, 0, 0.25f, 0.5f));
    EXPECT_EQ(g.Evaluate(0.5f), Color(0.5f, 0, 0.5f, 0));
    EXPECT_EQ(g.Evaluate(0.75f), Color(0.25f, 0, 0.75f, 0));  // past the last alpha key: held
    EXPECT_EQ(g.Evaluate(-3), g.Evaluate(0));                 // t clamped
    EXPECT_EQ(g.Evaluate(3), g.Evaluate(1));
}

TEST(GradientBlend, HoldsTheEndKeysAndIgnoresColourKeyAlpha) {
    // The first colour has alpha 0, yet the results below are opaque.
    Gradient g({{Color(1, 0, 0, 0), 0.2f}, {Color::Green(), 0.4f}, {Color::Blue(), 0.8f}}, {});
    EXPECT_EQ(g.Evaluate(0.1f), Color::Red());  // alpha comes from the (missing) alpha keys
    EXPECT_EQ(g.Evaluate(0.3f), Color(0.5f, 0.5f, 0, 1));
    EXPECT_EQ(g.Evaluate(0.4f), Color::Green());
    // 0.5 lies a quarter of the way from green at 0.4 to blue at 0.8.
    EXPECT_EQ(g.Evaluate(0.5f), Color(0, 0.75f, 0.25f, 1));
    EXPECT_EQ(g.Evaluate(0.9f), Color::Blue());
}

TEST(GradientFixed, TakesTheFirstKeyAtOrAfterT) {
    // Alpha is 0.2 up to time 0.5 and 0.8 after it, while the colour switches just past 0.3. At
    // 0.31 the colour has therefore changed but alpha has not.
    Gradient g({{Color::Red(), 0.3f}, {Color::Green(), 0.6f}}, {{0.2f, 0.5f}, {0.8f, 1}},
               GradientMode::Fixed);
    struct Case {
        float t;
        Color expected;
    };
    const Case cases[] = {
        {0.0f, Color(1, 0, 0, 0.2f)}, {0.3f, Color(1, 0, 0, 0.2f)},  {0.31f, Color(0, 1, 0, 0.2f)},
        {0.5f, Color(0, 1, 0, 0.2f)}, {0.51f, Color(0, 1, 0, 0.8f)}, {0.6f, Color(0, 1, 0, 0.8f)},
        {0.9f, Color(0, 1, 0, 0.8f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(g.Evaluate(c.t), c.expected);
    }
}

TEST(GradientKeys, DefaultsAndSorting) {
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
    Gradient g;
    // Both lists arrive in descending time order.
    g.SetKeys({{Color::Blue(), 1}, {Color::Red(), 0}}, {{0, 1}, {1, 0}});
    EXPECT_EQ(g.ColorKeys().front().time, 0.0f);
    EXPECT_EQ(g.AlphaKeys().front().time, 0.0f);
    EXPECT_EQ(g.Evaluate(0.5f), Color(0.5f, 0, 0.5f, 0.5f));
    g.SetMode(GradientMode::Fixed);
    EXPECT_EQ(g.Mode(), GradientMode::Fixed);
    // The first keys at or after 0.5 are those at time 1: blue, with alpha 0.
    EXPECT_EQ(g.Evaluate(0.5f), Color(0, 0, 1, 0));
}

}  // namespace
}  // namespace Engine
