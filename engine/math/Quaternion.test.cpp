/*
 * Checks the quaternion's conventions, conversions and interpolation, partly against turns worked
 * out by hand and partly by comparing one route to a rotation with another. Euler() serves as the
 * yardstick for most other groups, so its own axis and order cases are the base the rest leans on.
 * EXPECT_EQ on quaternions goes through the approximate, sign-sensitive operator==. Where a
 * correct result may come back as q or -q, the tests use the SameRotation helper instead, and
 * angles are compared modulo a full turn by SameAngles.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// q and -q are the same rotation; compare rotations, not quaternions.
testing::AssertionResult SameRotation(Quaternion a, Quaternion b) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so this
    // bound admits about 0.5 degrees, against about 0.16 for operator==. Abs is what lets q and -q
    // match.
    if (Mathf::Abs(Quaternion::Dot(a, b)) > 0.99999f) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << a << " and " << b << " are " << Quaternion::Angle(a, b) << " deg apart";
}

// Each component is compared through DeltaAngle, so -90 matches 270 and a value just below 360
// matches 0. A plain subtraction would report almost a full turn there.
testing::AssertionResult SameAngles(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    for (int i = 0; i < 3; ++i)
        if (Mathf::Abs(Mathf::DeltaAngle(a[i], b[i])) > tolerance)
            return testing::AssertionFailure() << a << " vs " << b;
    return testing::AssertionSuccess();
}

TEST(QuaternionEuler, RotatesTheAxesAsExpected) {
    struct Case {
        Vector3 euler, in, out;
    };
    // The single-axis rows fix the direction of each turn, and the last three fix the order. For
    // {30, 90, 0}, the X turn takes Forward to (0, -0.5, 0.866) and the Y turn then swings its z
    // part onto +X. In {0, 90, 90}, turning about Y first would send Right to Back instead of Up.
    const Case cases[] = {
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
        {{0, 90, 0}, Vector3::Right(), Vector3::Back()},
        {{0, -90, 0}, Vector3::Forward(), Vector3::Left()},
        {{0, 180, 0}, Vector3::Forward(), Vector3::Back()},
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},
        {{90, 0, 0}, Vector3::Up(), Vector3::Forward()},
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
        {{0, 0, 90}, Vector3::Up(), Vector3::Left()},
        // Z is applied first, then X, then Y.
        {{0, 90, 90}, Vector3::Right(), Vector3::Up()},
        {{90, 0, 90}, Vector3::Right(), Vector3::Forward()},
        {{30, 90, 0}, Vector3::Forward(), Vector3(0.8660254f, -0.5f, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Euler" << c.euler << " * " << c.in);
        EXPECT_EQ(Quaternion::Euler(c.euler) * c.in, c.out);
    }
}

TEST(QuaternionEuler, IsYThenXThenZAsAProduct) {
    // The angles include negatives and values past 180, so the composition order is checked beyond
    // the range EulerAngles() returns.
    for (Vector3 e : {Vector3(30, 45, 60), Vector3(-80, 200, 10), Vector3(135, -20, 275)}) {
        SCOPED_TRACE(e);
        Quaternion product =
            Quaternion::Euler(0, e.y, 0) * Quaternion::Euler(e.x, 0, 0) * Quaternion::Euler(0, 0, e.z);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), product));
        EXPECT_EQ(Quaternion::Euler(e.x, e.y, e.z), Quaternion::Euler(e));
    }
}

TEST(QuaternionEuler, EulerAnglesGivesTheAnglesBackInZeroTo360) {
    struct Case {
        Vector3 in, out;
    };
    // Each x here is within 90 degrees of level, so the same triple must come back, wrapped into
    // range: -30 becomes 330 and 370 becomes 10.
    const Case cases[] = {
        {{30, 45, 60}, {30, 45, 60}}, {{0, 0, 0}, {0, 0, 0}},           {{-30, -45, -60}, {330, 315, 300}},
        {{10, 370, 0}, {10, 10, 0}},  {{80, 170, 350}, {80, 170, 350}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        Vector3 angles = Quaternion::Euler(c.in).EulerAngles();
        EXPECT_TRUE(SameAngles(angles, c.out));
        // SameAngles would accept 360 for 0 or -30 for 330, so the half-open range needs its own
        // check.
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(angles[i], 0.0f);
            EXPECT_LT(angles[i], 360.0f);
        }
    }
}

TEST(QuaternionEuler, PitchBeyond90RoundTripsToTheSameRotation) {
    // These pitches cannot come back as given, because x is returned only in [0, 90] or [270,
    // 360). 200 returns as 340 and 91 as 89, with y and z turned by 180 to make up for it, so
    // rotations are compared rather than angles.
    for (Vector3 e : {Vector3(120, 30, 45), Vector3(200, 10, 20), Vector3(269, 300, 5), Vector3(91, 0, 0)}) {
        SCOPED_TRACE(e);
        Quaternion q = Quaternion::Euler(e);
        Vector3 angles = q.EulerAngles();
        EXPECT_TRUE(angles.x <= 90.0f || angles.x >= 270.0f) << angles;
        EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), q));
    }
    // (180 - x, y + 180, z + 180) is the same rotation as (x, y, z).
    EXPECT_TRUE(SameAngles(Quaternion::Euler(120, 0, 0).EulerAngles(), {60, 180, 180}));
}

TEST(QuaternionEuler, GimbalLockPutsTheTurnInY) {
    // At a pitch of 90 or -90 the Y and Z turns share one line, and only their combination is
    // defined. For (90, 30, 20) it is y = 30 - 20 = 10, and for (-90, 30, 20) it is y = 30 + 20 =
    // 50, with z = 0 in both.
    for (Vector3 e : {Vector3(90, 30, 20), Vector3(-90, 30, 20), Vector3(90, 0, 45)}) {
        SCOPED_TRACE(e);
        Quaternion q = Quaternion::Euler(e);
        Vector3 angles = q.EulerAngles();
        // y is blanked out on both sides because its value is the combined turn; the round trip
        // below is what checks it.
        EXPECT_TRUE(SameAngles({angles.x, 0, angles.z}, {e.x, 0, 0}));
        EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), q));
    }
    Quaternion q;
    q.SetEulerAngles({10, 20, 30});
    EXPECT_EQ(q, Quaternion::Euler(10, 20, 30));
}

TEST(QuaternionAxisAngle, AngleAxisAndBack) {
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::Up()), Quaternion::Euler(0, 90, 0));
    // An axis of length 5 must give the same turn as a unit axis, and a zero axis, which has no
    // direction to scale, must give the identity.
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3(0, 5, 0)), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::Zero()), Quaternion::Identity());
    EXPECT_EQ(Quaternion::AngleAxis(-90, Vector3::Right()) * Vector3::Forward(), Vector3::Up());
    float angle = 0;
    Vector3 axis;
    Quaternion::AngleAxis(123, Vector3(1, 2, 3)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 123.0f, 1e-3f);
    EXPECT_EQ(axis, Vector3(1, 2, 3).Normalized());
    // angle and axis still hold the results for 123 degrees, so these checks also show that the
    // identity case writes both outputs.
    Quaternion::Identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, Vector3::Right());
}

TEST(QuaternionLookRotation, FacesForwardAlongTheGivenDirection) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Right()), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Forward()), Quaternion::Identity());
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    // Facing Back must be a half turn about Y. A half turn about X would also face Back, but would
    // leave Up pointing down.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Back()) * Vector3::Up(), Vector3::Up());
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Forward(), Vector3::Right()), Quaternion::Euler(0, 0, -90));
    // up is not perpendicular to forward here (their dot product is -1.1), so it cannot be matched
    // exactly. It is enough that Right is perpendicular to up and that the rotated Up leans to the
    // same side as up.
    Vector3 forward(1, -2, 3), up(0.3f, 1, 0.2f);
    Quaternion q = Quaternion::LookRotation(forward, up);
    EXPECT_EQ(q * Vector3::Forward(), forward.Normalized());
    EXPECT_NEAR(Vector3::Dot(q * Vector3::Right(), up), 0.0f, 1e-5f);  // up stays in the forward-up plane
    EXPECT_GT(Vector3::Dot(q * Vector3::Up(), up), 0.0f);
    // Looking straight up with the default up still faces there.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up());
}

TEST(QuaternionFromTo, TurnsTheFirstDirectionIntoTheSecond) {
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Up(), Vector3::Forward()) * Vector3::Up(),
              Vector3::Forward());
    // Opposite directions have a zero cross product and so no unique turning axis; only where the
    // vector ends up is checked, here and for Up to Down.
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Right(), Vector3::Left()) * Vector3::Right(),
              Vector3::Left());
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Up(), Vector3::Down()) * Vector3::Up(), Vector3::Down());
    EXPECT_EQ(Quaternion::FromToRotation(Vector3(0, 3, 0), Vector3(0, 1, 0)), Quaternion::Identity());
    Vector3 from(1, 2, -1), to(-3, 0.5f, 2);
    Quaternion q = Quaternion::FromToRotation(from, to);
    EXPECT_EQ(q * from.Normalized(), to.Normalized());
    // The two directions are about 117 degrees apart. A rotation by exactly that angle has no
    // extra twist about the target direction.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), Vector3::Angle(from, to), 1e-3f);  // shortest
}

TEST(QuaternionAlgebra, ProductInverseAndVectorRotation) {
    Quaternion a = Quaternion::Euler(10, 20, 30), b = Quaternion::Euler(-40, 75, 5);
    Vector3 v(1, -2, 0.5f);
    // Shows the product order: a * b applied to v must equal b first and a second.
    EXPECT_EQ((a * b) * v, a * (b * v));
    EXPECT_EQ(a * Quaternion::Inverse(a), Quaternion::Identity());
    EXPECT_EQ(Quaternion::Inverse(a) * (a * v), v);
    EXPECT_FLOAT_EQ((a * v).Magnitude(), v.Magnitude());
    EXPECT_EQ(Quaternion(), Quaternion::Identity());
    EXPECT_EQ(Quaternion(0, 0, 0, 2).Normalized(), Quaternion::Identity());
    // A zero quaternion has no direction to keep, so normalising it falls back to the identity
    // instead of dividing by zero.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).Normalized(), Quaternion::Identity());
}

TEST(QuaternionAlgebra, EqualityIsBySignedDot) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_NE(q, Quaternion(-q.x, -q.y, -q.z, -q.w));
    // 0.01 degrees apart gives a dot product within about 4e-9 of 1, above the 0.999999 limit; 0.5
    // degrees gives about 0.99999, below it.
    EXPECT_EQ(q, Quaternion::Euler(10, 20, 30.01f));
    EXPECT_NE(q, Quaternion::Euler(10, 20, 30.5f));
}

TEST(QuaternionAngle, DegreesBetweenRotations) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    // The dot product here is cos(170) = -0.985. Its magnitude is cos(10), and twice 10 is the
    // expected 20 degrees; keeping the sign would give 340.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 170, 0), Quaternion::Euler(0, -170, 0)), 20.0f, 1e-2f);
    Quaternion q = Quaternion::Euler(10, 20, 30);
    // These two comparisons are exact, so rounding in the dot product must not show up as a tiny
    // angle.
    EXPECT_EQ(Quaternion::Angle(q, Quaternion(-q.x, -q.y, -q.z, -q.w)), 0.0f);
    EXPECT_EQ(Quaternion::Angle(q, q), 0.0f);
}

TEST(QuaternionInterpolation, SlerpTurnsAtConstantSpeedOnTheShortArc) {
    Quaternion quarter = Quaternion::Euler(0, 90, 0);
    EXPECT_EQ(Quaternion::Slerp(Quaternion::Identity(), quarter, 0.5f), Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(Quaternion::Slerp(Quaternion::Identity(), quarter, 1.5f), quarter);
    // Without clamping, t = 2 carries the 45 degree turn on to 90.
    EXPECT_TRUE(SameRotation(
        Quaternion::SlerpUnclamped(Quaternion::Identity(), Quaternion::Euler(0, 45, 0), 2.0f), quarter));
    Quaternion a = Quaternion::Euler(0, 10, 0), b = Quaternion::Euler(20, 170, -30);
    float total = Quaternion::Angle(a, b);
    // A wide arc is needed to tell constant speed from a normalised blend: over 90 degrees at t =
    // 0.25, the blend would reach about 21.6 degrees instead of 22.5.
    ASSERT_GT(total, 90.0f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.25f)), total * 0.25f, 0.01f);
    // The short way from 170 to -170 passes through 180, while the long way would pass through 0.
    EXPECT_TRUE(
        SameRotation(Quaternion::Slerp(Quaternion::Euler(0, 170, 0), Quaternion::Euler(0, -170, 0), 0.5f),
                     Quaternion::Euler(0, 180, 0)));
    // Negating the target keeps its rotation but makes the dot product with the identity negative,
    // so blending without a sign flip would take the long arc.
    Quaternion negated(-quarter.x, -quarter.y, -quarter.z, -quarter.w);
    EXPECT_TRUE(
        SameRotation(Quaternion::Slerp(Quaternion::Identity(), negated, 0.5f), Quaternion::Euler(0, 45, 0)));
}

TEST(QuaternionInterpolation, LerpIsNormalisedAndShortArc) {
    Quaternion quarter = Quaternion::Euler(0, 90, 0);
    Quaternion half = Quaternion::Lerp(Quaternion::Identity(), quarter, 0.5f);
    EXPECT_EQ(half, Quaternion::Euler(0, 45, 0));
    // Before normalising, the midpoint of these two has a squared length of (1 + cos 45) / 2,
    // about 0.85.
    EXPECT_FLOAT_EQ(Quaternion::Dot(half, half), 1.0f);
    Quaternion negated(-quarter.x, -quarter.y, -quarter.z, -quarter.w);
    EXPECT_TRUE(
        SameRotation(Quaternion::Lerp(Quaternion::Identity(), negated, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_EQ(Quaternion::Lerp(Quaternion::Identity(), quarter, -1.0f), Quaternion::Identity());
}

TEST(QuaternionInterpolation, RotateTowardsStepsByAtMostTheGivenAngle) {
    Quaternion target = Quaternion::Euler(0, 90, 0);
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::Identity(), target, 30.0f), Quaternion::Euler(0, 30, 0));
    // A step larger than the 90 degrees left must stop at the target, and a zero angle between the
    // two must not upset the step.
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::Identity(), target, 200.0f), target);
    EXPECT_EQ(Quaternion::RotateTowards(target, target, 5.0f), target);
}

}  // namespace
}  // namespace Engine
