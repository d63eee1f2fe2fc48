/*
 * Checks a rectangle's edge rules, setters and coordinate mapping with small hand-worked numbers.
 * The setter test runs as one chain on the same rectangle, so each step depends on the one before.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(RectContains, MinimumEdgesInMaximumEdgesOut) {
    Rect r(0, 0, 10, 5);
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{0, 0}, true},  {{9.99f, 4.99f}, true}, {{10, 2}, false},
        {{5, 5}, false}, {{-0.01f, 2}, false},   {{5, 2.5f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        EXPECT_EQ(r.Contains(c.point), c.inside);
    }
    EXPECT_TRUE(Rect(10, 0, -10, 5).Contains(Vector2(5, 2)));  // negative width spans the other way
    EXPECT_TRUE(r.Contains(Vector3(1, 1, 99)));
}

TEST(RectOverlaps, TouchingIsNotOverlapping) {
    Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Overlaps(Rect(5, 5, 10, 10)));
    EXPECT_TRUE(r.Overlaps(Rect(2, 2, 1, 1)));
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(0, -5, 5, 5)));
    // A size of -10 from 15 spans 5 to 15 on both axes.
    EXPECT_TRUE(r.Overlaps(Rect(15, 15, -10, -10)));
}

TEST(RectEdges, SettersKeepTheOppositeEdge) {
    Rect r = Rect::MinMaxRect(1, 2, 5, 8);
    EXPECT_EQ(r, Rect(1, 2, 4, 6));
    EXPECT_EQ(r.Center(), Vector2(3, 5));
    EXPECT_EQ(r.Max(), Vector2(5, 8));
    r.SetXMin(0);
    EXPECT_EQ(r, Rect(0, 2, 5, 6));
    r.SetYMax(10);
    EXPECT_EQ(r, Rect(0, 2, 5, 8));
    // The maximum corner stays at (5, 10), so the size becomes (4, 9); SetCenter then moves the
    // rectangle by its position alone.
    r.SetMin({1, 1});
    EXPECT_EQ(r.Max(), Vector2(5, 10));
    r.SetCenter({0, 0});
    EXPECT_EQ(r.Size(), Vector2(4, 9));
    EXPECT_EQ(r.Min(), Vector2(-2, -4.5f));
    EXPECT_EQ(r.ToString(), "(x:-2.00, y:-4.50, width:4.00, height:9.00)");
}

TEST(RectNormalized, MapsBetweenPointsAndUnitCoordinates) {
    Rect r(10, 20, 100, 50);
    EXPECT_EQ(Rect::NormalizedToPoint(r, {0.5f, 0.2f}), Vector2(60, 30));
    // Both coordinates are out of range and clamp to 1 and 0, giving x = 10 + 100 and y = 20.
    EXPECT_EQ(Rect::NormalizedToPoint(r, {2, -1}), Vector2(110, 20));
    EXPECT_EQ(Rect::PointToNormalized(r, {60, 30}), Vector2(0.5f, 0.2f));
    EXPECT_EQ(Rect::PointToNormalized(r, {0, 100}), Vector2(0, 1));
    // A rectangle with no size has no span to divide by, and maps to 0.
    EXPECT_EQ(Rect::PointToNormalized(Rect(1, 1, 0, 0), {5, 5}), Vector2(0, 0));
}

}  // namespace
}  // namespace Engine
