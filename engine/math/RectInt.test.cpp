/*
 * Checks that an integer rectangle covers whole cells, with its maximum corner lying just outside
 * them.
 */
#include "engine/math/RectInt.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(RectInt, CellsAndEdges) {
    RectInt r(2, 3, 4, 2);  // cells x 2..5, y 3..4
    EXPECT_TRUE(r.Contains({2, 3}));
    EXPECT_TRUE(r.Contains({5, 4}));
    EXPECT_FALSE(r.Contains({6, 4}));
    EXPECT_FALSE(r.Contains({5, 5}));
    EXPECT_EQ(r.Max(), Vector2Int(6, 5));
    EXPECT_EQ(r.Center(), Vector2(4, 4));
    EXPECT_TRUE(r.Overlaps(RectInt(5, 4, 3, 3)));
    // The first rectangle's last column is x 5, so one starting at x 6 only touches it.
    EXPECT_FALSE(r.Overlaps(RectInt(6, 3, 3, 3)));
    r.SetMinMax({0, 0}, {3, 3});
    EXPECT_EQ(r, RectInt(0, 0, 3, 3));
    EXPECT_EQ(r.ToString(), "(x:0, y:0, width:3, height:3)");
}

}  // namespace
}  // namespace Engine
