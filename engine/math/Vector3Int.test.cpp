/*
 * Runs one vector through arithmetic, conversion, clamping, indexing and printing; the order
 * matters because Clamp changes it in place.
 */
#include "engine/math/Vector3Int.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Engine {
namespace {

TEST(Vector3Int, ArithmeticConversionsAndClamp) {
    Vector3Int v(1, -2, 3);
    EXPECT_EQ(v - Vector3Int::Forward(), Vector3Int(1, -2, 2));
    EXPECT_EQ(-v, Vector3Int(-1, 2, -3));
    EXPECT_EQ(Vector3Int::Scale(v, Vector3Int(2, 3, 4)), Vector3Int(2, -6, 12));
    // Halves go to the even neighbour: 0.5 to 0, 1.5 to 2, -2.5 to -2.
    EXPECT_EQ(Vector3Int::RoundToInt(Vector3(0.5f, 1.5f, -2.5f)), Vector3Int(0, 2, -2));
    EXPECT_EQ(Vector3Int::FloorToInt(Vector3(-0.1f, 0.9f, 2.0f)), Vector3Int(-1, 0, 2));
    EXPECT_EQ(static_cast<Vector3>(v), Vector3(1, -2, 3));
    // 4 + 9 + 36 is 49, whose root is exactly 7.
    EXPECT_FLOAT_EQ(Vector3Int::Distance(Vector3Int::Zero(), Vector3Int(2, 3, 6)), 7.0f);
    v.Clamp(Vector3Int(0, 0, 0), Vector3Int(2, 2, 2));
    EXPECT_EQ(v, Vector3Int(1, 0, 2));
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_EQ(v.ToString(), "(1, 0, 2)");
}

}  // namespace
}  // namespace Engine
