/*
 * Pins down the 2D float vector with small hand-worked values: its tolerant equality, index
 * errors, angle signs and motion limits. Vector comparisons go through the approximate operator==,
 * so they accept results within about 1e-5, while the scalar checks pick their own tolerance.
 */
#include "engine/math/Vector2.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Engine {
namespace {

TEST(Vector2Basics, ArithmeticEqualityAndIndexer) {
    Vector2 v(1, 2);
    EXPECT_EQ(v + Vector2(2, 3), Vector2(3, 5));
    EXPECT_EQ(v - Vector2(2, 3), Vector2(-1, -1));
    EXPECT_EQ(-v * 2.0f, Vector2(-2, -4));
    // The squared gap is about 2.5e-11 here, under the limit near 1e-10; on the next line it is
    // about 4e-10.
    EXPECT_EQ(v, Vector2(1.000005f, 2));
    EXPECT_NE(v, Vector2(1.00002f, 2));
    EXPECT_EQ(v[1], 2.0f);
    EXPECT_THROW(v[2], std::out_of_range);
    EXPECT_EQ(Vector2(0.000001f, 0).Normalized(), Vector2::Zero());
    EXPECT_EQ(Vector2(0, -3).Normalized(), Vector2::Down());
    EXPECT_EQ(Vector2(1.234f, -5.678f).ToString(), "(1.23, -5.68)");
}

TEST(Vector2Angles, SignedAngleIsPositiveCounterClockwise) {
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::Angle(Vector2::Right(), Vector2(-1, -1)), 135.0f, 1e-3f);
    EXPECT_EQ(Vector2::Angle(Vector2::Zero(), Vector2::Up()), 0.0f);
    EXPECT_EQ(Vector2::Perpendicular(Vector2::Right()), Vector2::Up());
}

TEST(Vector2Motion, ReflectMoveTowardsClampSmoothDamp) {
    EXPECT_EQ(Vector2::Reflect(Vector2(1, -1), Vector2::Up()), Vector2(1, 1));
    EXPECT_EQ(Vector2::MoveTowards(Vector2::Zero(), Vector2(0, 10), 4.0f), Vector2(0, 4));
    EXPECT_EQ(Vector2::MoveTowards(Vector2::Zero(), Vector2(0, 10), 40.0f), Vector2(0, 10));
    EXPECT_EQ(Vector2::ClampMagnitude(Vector2(6, 8), 5.0f), Vector2(3, 4));
    EXPECT_EQ(Vector2::Lerp(Vector2::Zero(), Vector2(4, 8), 0.25f), Vector2(1, 2));
    Vector2 position, velocity;
    // Two simulated seconds are ten times the smooth time, enough to settle; velocity lives
    // outside the loop because each step continues from the last one's speed.
    for (int frame = 0; frame < 120; ++frame)
        position =
            Vector2::SmoothDamp(position, Vector2(5, 0), velocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
    EXPECT_NEAR(position.x, 5.0f, 1e-3f);
    EXPECT_LE(position.x, 5.0f);
}

}  // namespace
}  // namespace Engine
