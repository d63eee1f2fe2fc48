#pragma once
// The kind of way a positive obstacle offers. Beam (0) and Drone..SurfCurve
// (6-10) are move ways; Jump..JumpSlide (1-5) are jump ways.
#include "engine/core/EnumNames.h"

#define TYPE_OBSTACLE_POSITIV_LIST(X) \
    X(Beam, 0)                        \
    X(Jump, 1)                        \
    X(JumpFinish, 2)                  \
    X(JumpFan, 3)                     \
    X(JumpBeams, 4)                   \
    X(JumpSlide, 5)                   \
    X(Drone, 6)                       \
    X(Trolley, 7)                     \
    X(SwimPush, 8)                    \
    X(Swim, 9)                        \
    X(SurfCurve, 10)
ENGINE_ENUM_WITH_NAMES(TypeObstaclePositiv, TYPE_OBSTACLE_POSITIV_LIST)

// True for the kinds sent as a move way (Beam, Drone and later), false for the jump ways.
constexpr bool IsMoveWay(TypeObstaclePositiv type) {
    return type == TypeObstaclePositiv::Beam || int(type) >= int(TypeObstaclePositiv::Drone);
}
