/*
 * Exercises the 3D float vector with small values worked out by hand, from equality and axes up to
 * spherical interpolation and damping. Vector comparisons use the approximate operator==, so they
 * allow a gap of about 1e-5, while angles get a tolerance of their own. The damping test depends
 * on call order, since each frame feeds its position and velocity into the next.
 */
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/math/Vector4.h"

namespace Engine {
namespace {

TEST(Vector3Equality, ToleratesAboutOneHundredThousandth) {
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000005f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.00002f));
    // Tolerance is on the distance between the vectors, so three small component gaps add up to a
    // difference.
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1.00001f, 2.00001f, 3.00001f));  // ~1.7e-5 apart
}

TEST(Vector3Basics, ArithmeticIndexerAndConversions) {
    Vector3 v(1, 2, 3);
    EXPECT_EQ(v + Vector3(1, 1, 1), Vector3(2, 3, 4));
    EXPECT_EQ(v - Vector3(1, 1, 1), Vector3(0, 1, 2));
    EXPECT_EQ(-v, Vector3(-1, -2, -3));
    EXPECT_EQ(2.0f * v, v * 2.0f);
    EXPECT_EQ(v / 2.0f, Vector3(0.5f, 1, 1.5f));
    v[2] = 7;
    EXPECT_EQ(v.z, 7.0f);
    EXPECT_EQ(v[1], 2.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(v[-1], std::out_of_range);
    EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
    EXPECT_EQ(Vector3(Vector4(1, 2, 3, 4)), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3(1, 2).z, 0.0f);
}

TEST(Vector3Basics, NormalizedTreatsTinyVectorsAsZero) {
    EXPECT_EQ(Vector3(3, 4, 0).Normalized(), Vector3(0.6f, 0.8f, 0));
    EXPECT_EQ(Vector3(0.000001f, 0, 0).Normalized(), Vector3::Zero());
    // Just above the 1e-5 cutoff, so the vector is scaled up to full length and not dropped to
    // zero.
    EXPECT_EQ(Vector3(0.00002f, 0, 0).Normalized(), Vector3::Right());
    Vector3 v(0, -5, 0);
    v.Normalize();
    EXPECT_EQ(v, Vector3::Down());
    EXPECT_FLOAT_EQ(Vector3(2, 3, 6).Magnitude(), 7.0f);
    // Exact comparison works because 4 + 9 + 36 is held in a float without rounding.
    EXPECT_EQ(Vector3(2, 3, 6).SqrMagnitude(), 49.0f);
}

TEST(Vector3Basics, ToStringHasTwoDecimals) {
    EXPECT_EQ(Vector3(1.5f, -2.254f, 100).ToString(), "(1.50, -2.25, 100.00)");
}

TEST(Vector3Axes, CrossFollowsTheLeftHandedAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
    Vector3 a(1, 2, 3), b(-4, 0.5f, 2);
    EXPECT_EQ(Vector3::Cross(a, b), -Vector3::Cross(b, a));
    EXPECT_NEAR(Vector3::Dot(Vector3::Cross(a, b), a), 0.0f, 1e-5f);
    EXPECT_EQ(Vector3::Dot(a, b), -4.0f + 1.0f + 6.0f);
}

TEST(Vector3Angles, UnsignedAndSigned) {
    struct Case {
        Vector3 from, to;
        float angle;
    };
    const Case cases[] = {
        {Vector3::Right(), Vector3::Up(), 90.0f},    {Vector3::Right(), Vector3::Left(), 180.0f},
        {Vector3::Right(), Vector3(1, 1, 0), 45.0f}, {Vector3(2, 0, 0), Vector3(5, 0, 0), 0.0f},
        {Vector3::Zero(), Vector3::Up(), 0.0f},
    };
    for (const Case& c : cases) {
        // Adds the row's to vector to a failure message, printed through operator<<.
        SCOPED_TRACE(c.to);
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);
    }
    // Positive is clockwise seen from above: Forward turns to Right.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90.0f, 1e-4f);
    // Viewing from the other side of the same plane turns clockwise into counter-clockwise.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Down()), -90.0f, 1e-4f);
}

TEST(Vector3Projection, ProjectProjectOnPlaneReflect) {
    Vector3 v(2, 3, 4);
    EXPECT_EQ(Vector3::Project(v, Vector3(0, 2, 0)), Vector3(0, 3, 0));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3(0, 2, 0)), Vector3(2, 0, 4));
    EXPECT_EQ(Vector3::Project(v, Vector3::Zero()), Vector3::Zero());
    // A zero normal takes nothing away, because Project returns zero for it.
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::Zero()), v);
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::Up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector3::Reflect(Vector3(0, 0, 5), Vector3::Back()), Vector3(0, 0, -5));
}

TEST(Vector3Motion, LerpMoveTowardsClampMagnitude) {
    Vector3 a(0, 0, 0), b(10, 0, 0);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.25f), Vector3(2.5f, 0, 0));
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(20, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(a, b, 3.0f), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(a, b, 30.0f), b);
    // A negative step backs away from the target along the same line.
    EXPECT_EQ(Vector3::MoveTowards(a, b, -3.0f), Vector3(-3, 0, 0));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(3, 4, 0), 2.5f), Vector3(1.5f, 2, 0));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(3, 4, 0), 6.0f), Vector3(3, 4, 0));
    EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(4, 5, 6)), Vector3(4, 10, 18));
    EXPECT_EQ(Vector3::Min(Vector3(1, 5, 3), Vector3(4, 2, 6)), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3::Max(Vector3(1, 5, 3), Vector3(4, 2, 6)), Vector3(4, 5, 6));
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(3, 4, 7)), 7.0f);
}

TEST(Vector3Slerp, TurnsTheDirectionAndLerpsTheLength) {
    // Halfway, the length is 3 and the direction is 45 degrees between the axes, so x and z are
    // each 3 * sin 45, about 2.121.
    float h = 3.0f * 0.70710678f;
    EXPECT_EQ(Vector3::Slerp(Vector3::Right() * 2.0f, Vector3::Forward() * 4.0f, 0.5f), Vector3(h, 0, h));
    EXPECT_EQ(Vector3::Slerp(Vector3::Right(), Vector3::Forward(), 2.0f), Vector3::Forward());
    // Without the clamp, twice the 90 degree turn ends at 180, opposite the start.
    EXPECT_EQ(Vector3::SlerpUnclamped(Vector3::Right(), Vector3::Forward(), 2.0f), Vector3::Left());
    // Parallel inputs take the straight blend: 2 + (4 - 2) * 0.25 = 2.5.
    EXPECT_EQ(Vector3::Slerp(Vector3::Up() * 2.0f, Vector3::Up() * 4.0f, 0.25f), Vector3::Up() * 2.5f);
    // Constant angular speed over a wide angle (a lerp would not keep it).
    Vector3 from = Vector3::Right(), to = Vector3(-1, 0, 0.1f);
    // About 174.3 degrees, close to a half turn but still with one definite plane to turn in.
    float total = Vector3::Angle(from, to);
    EXPECT_NEAR(Vector3::Angle(from, Vector3::Slerp(from, to, 0.25f)), total * 0.25f, 1e-2f);
    // Opposite vectors still go round some great circle.
    Vector3 halfway = Vector3::Slerp(Vector3::Right(), Vector3::Left(), 0.5f);
    // The plane is left open for opposite inputs, so only the length and the right angle to the
    // start are checked.
    EXPECT_NEAR(halfway.Magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(halfway, Vector3::Right()), 0.0f, 1e-5f);
}

TEST(Vector3SmoothDamp, ReachesTheTargetWithoutOvershoot) {
    Vector3 position(0, 0, 0), velocity, target(3, -4, 0);
    // The starting distance, from the 3-4-5 triangle, bounds the first frame.
    float previousDistance = 5.0f;
    for (int frame = 0; frame < 120; ++frame) {
        position = Vector3::SmoothDamp(position, target, velocity, 0.25f, Mathf::Infinity, 1.0f / 60.0f);
        float distance = Vector3::Distance(position, target);
        ASSERT_LE(distance, previousDistance) << frame;
        ASSERT_GE(Vector3::Dot(target - position, target), -1e-4f) << frame;  // never past the target
        previousDistance = distance;
    }
    EXPECT_LT(previousDistance, 0.01f);
    // Clears what the loop left behind, so the capped step starts from rest.
    velocity = Vector3::Zero();
    Vector3 slow = Vector3::SmoothDamp(Vector3::Zero(), Vector3(100, 0, 0), velocity, 0.5f, 1.0f, 0.1f);
    // The step comes to about 0.031, since the speed is still building up from zero.
    EXPECT_LE(slow.Magnitude(), 0.1f * 1.0001f);  // capped by maxSpeed * deltaTime
}

}  // namespace
}  // namespace Engine
