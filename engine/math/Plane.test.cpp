/*
 * Checks plane distances, sides, winding and ray hits with planes simple enough to work out by
 * hand.
 */
#include "engine/math/Plane.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(PlaneGeometry, DistanceSideAndClosestPoint) {
    // The normal becomes (0, 1, 0) and the distance -(1 * 2) = -2, so a point at height 5 is 5 - 2
    // = 3 away.
    Plane floor(Vector3(0, 3, 0), Vector3(0, 2, 0));  // y = 2, normal normalised
    EXPECT_EQ(floor.Normal(), Vector3::Up());
    EXPECT_EQ(floor.Distance(), -2.0f);
    EXPECT_EQ(floor.GetDistanceToPoint({5, 5, 5}), 3.0f);
    EXPECT_EQ(floor.GetDistanceToPoint({0, -1, 0}), -3.0f);
    EXPECT_TRUE(floor.GetSide({0, 3, 0}));
    // A point on the plane has distance 0, and GetSide needs more than 0.
    EXPECT_FALSE(floor.GetSide({0, 2, 0}));
    EXPECT_TRUE(floor.SameSide({0, 0, 0}, {9, 1, -4}));
    EXPECT_FALSE(floor.SameSide({0, 0, 0}, {0, 3, 0}));
    EXPECT_EQ(floor.ClosestPointOnPlane({4, 7, -1}), Vector3(4, 2, -1));
    EXPECT_EQ(floor.Flipped().GetDistanceToPoint({5, 5, 5}), -3.0f);
    // Moving up by 1 takes the distance from -2 to -3, the plane y = 3.
    floor.Translate({0, 1, 0});
    EXPECT_EQ(floor.GetDistanceToPoint({0, 3, 0}), 0.0f);
}

TEST(PlaneGeometry, ThreePointsWindingGivesTheNormal) {
    Plane p(Vector3(0, 1, 0), Vector3(0, 1, 1), Vector3(1, 1, 0));  // Cross(Forward, Right) is Up
    EXPECT_EQ(p.Normal(), Vector3::Up());
    EXPECT_EQ(p.Distance(), -1.0f);
    EXPECT_EQ(Plane().Normal(), Vector3::Up());
}

TEST(PlaneRaycast, HitsAheadMissesBehindAndParallel) {
    Plane floor(Vector3::Up(), 0.0f);
    float enter = -99;
    EXPECT_TRUE(floor.Raycast(Ray({0, 5, 0}, {0, -1, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 5.0f);
    // The direction has length 5; as a unit vector its y is -0.6, and -3 / -0.6 = 5. Unnormalised
    // it would give 1.
    EXPECT_TRUE(floor.Raycast(Ray({0, 3, 0}, {4, -3, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 5.0f);
    EXPECT_FALSE(floor.Raycast(Ray({0, 5, 0}, {0, 1, 0}), enter));
    EXPECT_FLOAT_EQ(enter, -5.0f);
    EXPECT_FALSE(floor.Raycast(Ray({0, 5, 0}, {1, 0, 0}), enter));
    EXPECT_EQ(enter, 0.0f);
    EXPECT_TRUE(floor.Raycast(Ray({0, -2, 0}, {0, 1, 0}), enter));  // from below works too
    EXPECT_FLOAT_EQ(enter, 2.0f);
}

}  // namespace
}  // namespace Engine
