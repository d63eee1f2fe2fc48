/*
 * Checks IsMoveWay for each value from 0 to 10 against a table indexed by the enum's number.
 */
#include "runner/obstacles/TypeObstaclePositiv.h"

#include <gtest/gtest.h>

TEST(TypeObstaclePositiv, BeamAndDroneOnwardAreMoveWaysTheRestJumpWays) {
    const bool expected[] = {true, false, false, false, false, false, true, true, true, true, true};
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(IsMoveWay(TypeObstaclePositiv(i)), expected[i]) << i;
}
