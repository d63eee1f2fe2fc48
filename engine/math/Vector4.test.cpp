/*
 * Checks component arithmetic and conversions, then the length-based operations with inputs whose
 * answers can be worked by hand. EXPECT_EQ on vectors uses the approximate operator==, while the
 * scalar checks are exact.
 */
#include "engine/math/Vector4.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Engine {
namespace {

TEST(Vector4, ArithmeticAndConversions) {
    Vector4 v(1, 2, 3, 4);
    EXPECT_EQ(v + Vector4::One(), Vector4(2, 3, 4, 5));
    EXPECT_EQ(-v / 2.0f, Vector4(-0.5f, -1, -1.5f, -2));
    EXPECT_EQ(Vector4::Dot(v, v), 30.0f);
    EXPECT_EQ(Vector4(Vector3(1, 2, 3)), Vector4(1, 2, 3, 0));
    EXPECT_EQ(Vector4(Vector3(1, 2, 3), 1.0f).w, 1.0f);
    EXPECT_EQ(Vector4(Vector2(1, 2)), Vector4(1, 2, 0, 0));
    EXPECT_EQ(Vector2(v), Vector2(1, 2));
    EXPECT_EQ(v[3], 4.0f);
    EXPECT_THROW(v[4], std::out_of_range);
    EXPECT_EQ(v.ToString(), "(1.00, 2.00, 3.00, 4.00)");
}

TEST(Vector4, NormalizeProjectMoveTowards) {
    EXPECT_EQ(Vector4(0, 3, 0, 4).Normalized(), Vector4(0, 0.6f, 0, 0.8f));
    // A length of 1e-6 is under the 1e-5 cutoff.
    EXPECT_EQ(Vector4(0, 0, 0, 0.000001f).Normalized(), Vector4::Zero());
    // Dot is 8 and the squared length 4, so the factor 2 scales w from 2 to 4.
    EXPECT_EQ(Vector4::Project(Vector4(1, 2, 3, 4), Vector4(0, 0, 0, 2)), Vector4(0, 0, 0, 4));
    EXPECT_EQ(Vector4::MoveTowards(Vector4::Zero(), Vector4(0, 0, 0, 10), 2.0f), Vector4(0, 0, 0, 2));
    EXPECT_EQ(Vector4::Lerp(Vector4::Zero(), Vector4::One(), 3.0f), Vector4::One());
}

}  // namespace
}  // namespace Engine
