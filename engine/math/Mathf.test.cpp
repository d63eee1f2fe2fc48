/*
 * Pins down the scalar helpers with exact values where the arithmetic is exact and with tolerances
 * where it is not. Tables cover the edges of rounding, wrapping, angles and powers of two.
 * SmoothDamp is stepped frame by frame against the closed form of a critically damped spring, and
 * the noise is sampled over a grid for range and smoothness.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace Engine {
namespace {

TEST(MathfConstants, EpsilonIsTheSmallestPositiveFloat) {
    EXPECT_EQ(Mathf::Epsilon, 1.401298e-45f);
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    // Half of the smallest denormal is a tie between 0 and Epsilon, and float rounding takes the
    // even one, 0.
    EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);
    EXPECT_FLOAT_EQ(180.0f * Mathf::Deg2Rad, Mathf::PI);
    EXPECT_FLOAT_EQ(Mathf::PI * Mathf::Rad2Deg, 180.0f);
    EXPECT_TRUE(std::isinf(Mathf::Infinity) && Mathf::Infinity > 0.0f);
    EXPECT_TRUE(std::isinf(Mathf::NegativeInfinity) && Mathf::NegativeInfinity < 0.0f);
}

TEST(MathfRounding, HalvesGoToTheEvenNeighbour) {
    struct Case {
        float in;
        float out;
    };
    // The values next to 2.5 and 0.5 are the closest floats on either side. Adding 0.5 and
    // flooring would fail here: 0.49999997 + 0.5 rounds to 1 in single precision, and 16777215 +
    // 0.5 rounds to 16777216.
    const Case cases[] = {
        {0.5f, 0.0f},
        {1.5f, 2.0f},
        {2.5f, 2.0f},
        {3.5f, 4.0f},
        {-0.5f, -0.0f},
        {-1.5f, -2.0f},
        {-2.5f, -2.0f},
        {2.4999998f, 2.0f},
        {2.5000002f, 3.0f},
        {0.49999997f, 0.0f},
        {-0.49999997f, -0.0f},
        {3.7f, 4.0f},
        {-3.7f, -4.0f},
        {16777215.0f, 16777215.0f},
        {8388609.0f, 8388609.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Mathf::Round(c.in), c.out);
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out));
    }
}

TEST(MathfRounding, ToIntConversionsRoundTheirWayAndSaturate) {
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    // The closest float below 3 must still floor to 2; the next check does the same with the float
    // just above 2.
    EXPECT_EQ(Mathf::FloorToInt(2.9999998f), 2);
    EXPECT_EQ(Mathf::CeilToInt(2.0000002f), 3);
    // 1e10 lies far outside the int range.
    EXPECT_EQ(Mathf::FloorToInt(1e10f), INT_MAX);
    EXPECT_EQ(Mathf::CeilToInt(-1e10f), INT_MIN);
    EXPECT_EQ(Mathf::TruncToInt(-2.9f), -2);
    EXPECT_EQ(Mathf::TruncToInt(2.9f), 2);
    EXPECT_EQ(Mathf::TruncToInt(-1e10f), INT_MIN);
    EXPECT_EQ(Mathf::RoundToInt(Mathf::Infinity), INT_MAX);
    EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
}

TEST(MathfBasics, SignMinMaxClamp) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so it counts as non-negative.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3.0f, -1.0f, 2.0f}), 3.0f);
    EXPECT_EQ(Mathf::Min({4, 9, -7}), -7);
    EXPECT_EQ(Mathf::Max({4, 9, -7}), 9);
    // The list type is spelled out because a bare {} would fit both the float and the int
    // overload.
    EXPECT_EQ(Mathf::Min(std::initializer_list<float>{}), 0.0f);
    EXPECT_EQ(Mathf::Max(std::initializer_list<int>{}), 0);
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 2.0f), 2.0f);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 2), 0);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Abs(-3), 3);
    EXPECT_FLOAT_EQ(Mathf::Log(8.0f, 2.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::Log10(1000.0f), 3.0f);
}

TEST(MathfInterpolation, LerpClampsAndInverseLerpHandlesEqualEnds) {
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
    EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 5.0f), 0.5f);
    // Reversed ends work: (2.5 - 10) / (0 - 10) = 0.75.
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 0.0f, 2.5f), 0.75f);
    EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 20.0f), 1.0f);
    // Without the equal-ends case this would divide by zero.
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);  // 10 * (3t^2 - 2t^3)
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
}

TEST(MathfInterpolation, MoveTowardsStopsAtTheTarget) {
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 30.0f), 10.0f);
    // The distance 10 is not <= -3, so the full step is taken, away from the target.
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, -3.0f), -3.0f);
}

TEST(MathfWrapping, RepeatAndPingPong) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // At t equal to the length the two differ: Repeat wraps to 0 while PingPong is at its peak.
    // For -0.5, PingPong first wraps over 4 to 3.5 and then folds back to 0.5.
    const Case cases[] = {
        {0.5f, 2.0f, 0.5f, 0.5f},  {2.5f, 2.0f, 0.5f, 1.5f}, {5.5f, 2.0f, 1.5f, 1.5f},
        {4.0f, 2.0f, 0.0f, 0.0f},  {2.0f, 2.0f, 0.0f, 2.0f}, {-0.5f, 2.0f, 1.5f, 0.5f},
        {-3.0f, 2.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat);
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong);
    }
}

TEST(MathfAngles, DeltaAngleIsTheShortSignedTurn) {
    struct Case {
        float current, target, delta;
    };
    // A half turn stays at +180, since only values above 180 are reduced; 540 wraps to 180 in the
    // same way. -190 wraps to 170, so the turn goes forwards.
    const Case cases[] = {
        {0.0f, 270.0f, -90.0f}, {350.0f, 10.0f, 20.0f}, {10.0f, 350.0f, -20.0f},
        {0.0f, 180.0f, 180.0f}, {0.0f, 540.0f, 180.0f}, {0.0f, -190.0f, 170.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target);
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.delta);
    }
}

TEST(MathfAngles, AngleHelpersCrossZeroTheShortWay) {
    // 350 + 20 * 0.5 = 360; the angle is not brought back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10.0f, 350.0f, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10.0f, 350.0f, 2.0f), -10.0f);  // t clamped
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // The 20 degree turn fits within 30, so the target comes back as given.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(MathfSmoothDamp, ApproachesWithoutOvershootLikeACriticallyDampedSpring) {
    const float dt = 1.0f / 60.0f;
    float value = 0.0f, velocity = 0.0f, previous = 0.0f;
    for (int frame = 1; frame <= 60; ++frame) {
        // velocity carries over from frame to frame; resetting it would restart the spring each
        // time.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, dt);
        ASSERT_GE(value, previous) << frame;
        ASSERT_LE(value, 10.0f) << frame;
        previous = value;
        // 18 frames of 1/60 s make 0.3 s. The spring's frequency is 2 / smoothTime, so the
        // exponent is 2 here and about 41% of the distance remains.
        if (frame == 18) {  // t = smoothTime: (1 + 2) e^-2 of the distance is left
            EXPECT_NEAR(10.0f - value, 10.0f * 3.0f * std::exp(-2.0f), 0.05f);
        }
    }
    // After one second (1 + 6.67) e^-6.67, about 1%, is left.
    EXPECT_NEAR(10.0f - value, 10.0f * (1.0f + 2.0f / 0.3f) * std::exp(-2.0f / 0.3f), 0.01f);
}

TEST(MathfSmoothDamp, RespectsMaxSpeedAndZeroDeltaTime) {
    const float dt = 1.0f / 60.0f;
    float value = 0.0f, velocity = 0.0f;
    // Two seconds at a speed of 2 cover at most about 4 of the 100 units, so the limit stays in
    // force throughout.
    for (int frame = 0; frame < 120; ++frame) {
        float next = Mathf::SmoothDamp(value, 100.0f, velocity, 0.5f, 2.0f, dt);
        // The factor leaves room for float rounding in the difference.
        ASSERT_LE(next - value, 2.0f * dt * 1.0001f) << frame;
        value = next;
    }
    // Already on the target with no time passing: the landing branch runs and clears the velocity
    // left by the loop.
    float still = Mathf::SmoothDamp(3.0f, 3.0f, velocity, 0.5f, Mathf::Infinity, 0.0f);
    EXPECT_EQ(still, 3.0f);
    EXPECT_TRUE(std::isfinite(velocity));
    // With no time passing the value must stay put, even with distance left to cover.
    float paused = Mathf::SmoothDamp(1.0f, 5.0f, velocity, 0.5f, Mathf::Infinity, 0.0f);
    EXPECT_EQ(paused, 1.0f);
}

TEST(MathfSmoothDamp, AngleVersionTurnsTheShortWay) {
    float velocity = 0.0f;
    // Seen from 350, the target 10 is 370, so the angle rises through 360 instead of falling by
    // 340.
    float angle = Mathf::SmoothDampAngle(350.0f, 10.0f, velocity, 0.2f, Mathf::Infinity, 0.05f);
    EXPECT_GT(angle, 350.0f);
    EXPECT_LT(angle, 370.0f);
}

TEST(MathfComparison, ApproximatelyIsRelative) {
    // 1.0000001f is one float step above 1, well inside the tolerance of about 1e-6.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000001f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // At 1e6 the tolerance is about 1, so a gap of 0.5 passes and a gap of 2 does not.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1e6f, 1e6f + 2.0f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
    // Near zero only the tolerance of 8 * Epsilon, about 1e-44, counts, and 1e-40 is far above it.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-40f));
}

TEST(MathfGamma, SrgbCurveKnownValuesAndRoundTrip) {
    EXPECT_NEAR(Mathf::LinearToGammaSpace(0.5f), 0.735357f, 1e-5f);
    EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.214041f, 1e-5f);
    EXPECT_FLOAT_EQ(Mathf::LinearToGammaSpace(0.001f), 0.01292f);  // the linear toe
    EXPECT_EQ(Mathf::LinearToGammaSpace(0.0f), 0.0f);
    EXPECT_NEAR(Mathf::LinearToGammaSpace(1.0f), 1.0f, 1e-6f);
    // 0.002 takes the linear branch in both directions; the other values take the power branch.
    for (float v : {0.002f, 0.04f, 0.1f, 0.3f, 0.7f, 0.95f}) {
        SCOPED_TRACE(v);
        EXPECT_NEAR(Mathf::GammaToLinearSpace(Mathf::LinearToGammaSpace(v)), v, 1e-6f);
    }
    EXPECT_FLOAT_EQ(Mathf::Gamma(0.25f, 1.0f, 0.5f), 0.5f);
    // The sign survives although the power is applied to the magnitude.
    EXPECT_FLOAT_EQ(Mathf::Gamma(-0.25f, 1.0f, 0.5f), -0.5f);
    EXPECT_FLOAT_EQ(Mathf::Gamma(2.0f, 1.0f, 0.5f), 2.0f);
}

TEST(MathfPowersOfTwo, Table) {
    struct Case {
        int value;
        bool isPower;
        int next;
        int closest;
    };
    // 3 and 6 are ties and go up. 90 is 26 from 64 and 38 from 128, so it goes down, while 100 is
    // nearer to 128. Just above 2^30 the next power does not fit an int, so next is 0 while
    // closest stays at 2^30.
    const Case cases[] = {
        {0, false, 0, 1},
        {1, true, 1, 1},
        {2, true, 2, 2},
        {3, false, 4, 4},
        {5, false, 8, 4},
        {6, false, 8, 8},
        {64, true, 64, 64},
        {65, false, 128, 64},
        {90, false, 128, 64},
        {100, false, 128, 128},
        {-4, false, 0, 1},
        {1 << 30, true, 1 << 30, 1 << 30},
        {(1 << 30) + 1, false, 0, 1 << 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower);
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next);
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest);
    }
}

TEST(MathfPerlinNoise, StaysInRangeAndVariesSmoothly) {
    // Starting at the opposite ends lets the first sample replace both.
    float lowest = 1.0f, highest = 0.0f;
    for (int i = -200; i < 200; ++i) {
        for (int j = -20; j < 20; ++j) {
            // The fractional steps hit many positions within the cells, on both sides of zero.
            float x = static_cast<float>(i) * 0.137f, y = static_cast<float>(j) * 0.291f;
            float n = Mathf::PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            // A jump at a cell border would exceed this bound, which allows a slope of 5 per unit.
            ASSERT_NEAR(Mathf::PerlinNoise(x + 0.001f, y), n, 0.005f);
            ASSERT_NEAR(Mathf::PerlinNoise(x, y + 0.001f), n, 0.005f);
            lowest = Mathf::Min(lowest, n);
            highest = Mathf::Max(highest, n);
        }
    }
    // Guards against noise that stays in range only because it hardly varies.
    EXPECT_LT(lowest, 0.25f);
    EXPECT_GT(highest, 0.75f);
}

TEST(MathfPerlinNoise, IsHalfAtWholeCoordinatesAndRepeats) {
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3.0f, -7.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(0.0f, 0.0f), 0.5f);
    EXPECT_EQ(Mathf::PerlinNoise(1.3f, 2.6f), Mathf::PerlinNoise(1.3f, 2.6f));
    // Both x values are exact in a float and 256 apart, so they give the same offset and the same
    // masked cell.
    EXPECT_NEAR(Mathf::PerlinNoise(1.25f, 2.5f), Mathf::PerlinNoise(257.25f, 2.5f), 1e-4f);
    // Swapping the coordinates must change the value, or the pattern would be mirrored along the
    // diagonal.
    EXPECT_NE(Mathf::PerlinNoise(1.3f, 2.6f), Mathf::PerlinNoise(2.6f, 1.3f));
}

}  // namespace
}  // namespace Engine
