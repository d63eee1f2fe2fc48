/*
 * Checks exact integer vector arithmetic and the ways between int and float vectors, using
 * negative components to tell the rounding rules apart.
 */
#include "engine/math/Vector2Int.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Engine {
namespace {

TEST(Vector2Int, ArithmeticIsExactAndDivisionTruncates) {
    Vector2Int v(7, -7);
    EXPECT_EQ(v + Vector2Int::One(), Vector2Int(8, -6));
    EXPECT_EQ(v * 2, Vector2Int(14, -14));
    // Truncation gives -3 for -3.5; flooring would give -4.
    EXPECT_EQ(v / 2, Vector2Int(3, -3));
    EXPECT_NE(v, Vector2Int(7, -6));
    EXPECT_EQ(Vector2Int(3, 4).SqrMagnitude(), 25);
    EXPECT_FLOAT_EQ(Vector2Int(3, 4).Magnitude(), 5.0f);
    EXPECT_THROW(v[2], std::out_of_range);
    EXPECT_EQ(v.ToString(), "(7, -7)");
}

TEST(Vector2Int, FromFloatsAndClamp) {
    EXPECT_EQ(Vector2Int::FloorToInt(Vector2(-0.5f, 1.5f)), Vector2Int(-1, 1));
    EXPECT_EQ(Vector2Int::CeilToInt(Vector2(-0.5f, 1.5f)), Vector2Int(0, 2));
    // Halves go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
    EXPECT_EQ(Vector2Int::RoundToInt(Vector2(2.5f, 3.5f)), Vector2Int(2, 4));
    EXPECT_EQ(static_cast<Vector2>(Vector2Int(2, -3)), Vector2(2, -3));
    Vector2Int c(10, -10);
    c.Clamp(Vector2Int(0, 0), Vector2Int(5, 5));
    EXPECT_EQ(c, Vector2Int(5, 0));
}

}  // namespace
}  // namespace Engine
