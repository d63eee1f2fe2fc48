/*
 * Checks the box's shape arithmetic, its point and box queries, and the ray test, mostly on a box
 * reaching from -1 to 1 on each axis so that expected values can be read off. The shape tests
 * change one box step by step, so later expectations build on earlier calls. The ray test runs a
 * table of cases through both overloads.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(BoundsShape, CenterExtentsMinMax) {
    Bounds b({1, 2, 3}, {4, 6, 8});
    EXPECT_EQ(b.Extents(), Vector3(2, 3, 4));
    EXPECT_EQ(b.Min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.Max(), Vector3(3, 5, 7));
    b.SetMinMax({0, 0, 0}, {2, 4, 6});
    EXPECT_EQ(b.Center(), Vector3(1, 2, 3));
    EXPECT_EQ(b.Size(), Vector3(2, 4, 6));
    // The amount is shared by the two sides: the size grows by 2, each face moves by 1.
    b.Expand(2);
    EXPECT_EQ(b.Size(), Vector3(4, 6, 8));
    b.Expand({0, 0, -8});
    EXPECT_EQ(b.Size(), Vector3(4, 6, 0));
    // The minimum must stay put while centre and extents both change. It is (-1, -1, 3) because
    // the z size was just shrunk to 0 around centre 3.
    b.SetMax({10, 10, 10});
    EXPECT_EQ(b.Min(), Vector3(-1, -1, 3));
}

TEST(BoundsShape, EncapsulateGrowsJustEnough) {
    Bounds b({0, 0, 0}, {2, 2, 2});
    b.Encapsulate(Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(b, Bounds({0, 0, 0}, {2, 2, 2}));
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.Min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.Max(), Vector3(3, 1, 1));
    // This box spans y from -5.5 to -4.5 and lies inside the current box on x and z, so only the
    // minimum y moves.
    b.Encapsulate(Bounds({0, -5, 0}, {1, 1, 1}));
    EXPECT_EQ(b.Min(), Vector3(-1, -5.5f, -1));
    EXPECT_EQ(b.Max(), Vector3(3, 1, 1));
}

TEST(BoundsQueries, ContainsIntersectsClosestPoint) {
    Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(b.Contains({1, 1, 1}));  // faces count
    EXPECT_TRUE(b.Contains({0, 0.5f, -0.5f}));
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    // One box ends at x = 1, where the other begins.
    EXPECT_TRUE(b.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));  // touching
    EXPECT_FALSE(b.Intersects(Bounds({2.1f, 0, 0}, {2, 2, 2})));
    EXPECT_TRUE(b.Intersects(Bounds({0, 0, 0}, {0.1f, 0.1f, 0.1f})));
    EXPECT_EQ(b.ClosestPoint({0.5f, 0.2f, 0}), Vector3(0.5f, 0.2f, 0));
    EXPECT_EQ(b.ClosestPoint({5, 0.5f, -3}), Vector3(1, 0.5f, -1));
    // The closest point is the edge point (1, 1, 0), leaving offsets of 3 and 4.
    EXPECT_FLOAT_EQ(b.SqrDistance({4, 5, 0}), 9.0f + 16.0f);
}

TEST(BoundsRay, IntersectRayReportsTheEntryDistance) {
    Bounds b({0, 0, 0}, {2, 2, 2});
    struct Case {
        Vector3 origin, direction;
        bool hit;
        float distance;
    };
    // The diagonal case shows that distance is a true length even though the direction is given as
    // (1, 1, 0). In the last case the ray is already at y = 2 when it reaches x = -1, above the
    // top face.
    const Case cases[] = {
        {{-5, 0, 0}, {1, 0, 0}, true, 4.0f},
        {{0, 6, 0}, {0, -1, 0}, true, 5.0f},
        {{-5, -5, 0}, {1, 1, 0}, true, 4.0f * 1.41421356f},  // enters at the edge (-1, -1, 0)
        {{-5, 0, 0}, {-1, 0, 0}, false, 0.0f},               // pointing away
        {{-5, 3, 0}, {1, 0, 0}, false, 0.0f},                // parallel, outside the y slab
        {{-5, 0.5f, 0}, {1, 0, 0}, true, 4.0f},              // parallel to y and z, inside them
        {{0.5f, 0, 0}, {0, 0, 1}, true, 0.0f},               // starts inside
        {{-5, 0, 0}, {1, 0.5f, 0}, false, 0.0f},             // passes above
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.origin << " along " << c.direction);
        // A value no hit can report, so the misses below can prove that distance was left alone.
        float distance = -1.0f;
        EXPECT_EQ(b.IntersectRay(Ray(c.origin, c.direction), distance), c.hit);
        EXPECT_EQ(b.IntersectRay(Ray(c.origin, c.direction)), c.hit);
        if (c.hit)
            EXPECT_NEAR(distance, c.distance, 1e-4f);
        else
            EXPECT_EQ(distance, -1.0f);
    }
}

}  // namespace
}  // namespace Engine
