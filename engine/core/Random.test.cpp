/*
 * Checks range limits and repeatability over many draws from fixed seeds, so each run sees the
 * same sequence.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

TEST(Random, IntegerRangeExcludesUpperBoundAndEmptyRangeGivesLower) {
    Engine::Random r(7);
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawMin |= v == 3;
        // 5 is the largest value Range(3, 6) may return.
        sawMax |= v == 5;
    }
    EXPECT_TRUE(sawMin && sawMax);
    EXPECT_EQ(r.Range(4, 4), 4);
    EXPECT_EQ(r.Range(9, 2), 9);
    EXPECT_EQ(r.Range(-5, -4), -5);
}

TEST(Random, FloatRangeIncludesBothEndsAndSeedRepeats) {
    Engine::Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        float v = a.Range(-1.0f, 1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
        // b draws once for each draw of a, which keeps the two equally seeded generators in step.
        ASSERT_EQ(v, b.Range(-1.0f, 1.0f));
    }
    EXPECT_EQ(a.Range(2.5f, 2.5f), 2.5f);
}
