/*
 * Checks that directions are normalised by both constructor and setter, so GetPoint distances are
 * true lengths.
 */
#include "engine/math/Ray.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Ray, DirectionIsNormalisedAndPointsAreAlongIt) {
    Ray ray({1, 2, 3}, {0, 0, 10});
    EXPECT_EQ(ray.Direction(), Vector3::Forward());
    EXPECT_EQ(ray.GetPoint(2.5f), Vector3(1, 2, 5.5f));
    EXPECT_EQ(ray.GetPoint(-1), Vector3(1, 2, 2));
    // Length 5, so it is stored as (0.6, 0.8, 0).
    ray.SetDirection({3, 4, 0});
    EXPECT_EQ(ray.Direction(), Vector3(0.6f, 0.8f, 0));
    EXPECT_EQ(Ray().Direction(), Vector3::Forward());
    EXPECT_EQ(ray.ToString(), "Origin: (1.00, 2.00, 3.00), Dir: (0.60, 0.80, 0.00)");
}

}  // namespace
}  // namespace Engine
