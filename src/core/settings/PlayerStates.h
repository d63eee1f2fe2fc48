#pragma once
#include "engine/core/EnumNames.h"

// The runner camera's state keys. Values 1 to 18 and 23 carry the class names
// of the character states; 19 to 22 are sub-states that states switch to by value.
#define PLAYER_STATES_LIST(X)     \
    X(None, 0)                    \
    X(IdleState, 1)               \
    X(PhysicsMovement, 2)         \
    X(FallMovementState, 3)       \
    X(DeadState, 4)               \
    X(JumpState, 5)               \
    X(UsualJumpState, 6)          \
    X(HoleJumpState, 7)           \
    X(HoleGetStack, 8)            \
    X(BeamMovement, 9)            \
    X(PhysicsJumpCurve, 10)       \
    X(StandUpState, 11)           \
    X(FightEnemyState, 12)        \
    X(WallPunchState, 13)         \
    X(FinishState, 14)            \
    X(MovementFinish, 15)         \
    X(PhysicsJumpCurveFinish, 16) \
    X(BeamRotateMovement, 17)     \
    X(SlideMovement, 18)          \
    X(SneakMovement, 19)          \
    X(JumpBeams, 20)              \
    X(JumpEnd, 21)                \
    X(DeadFallState, 22)          \
    X(DroneMovement, 23)
ENGINE_ENUM_WITH_NAMES(PlayerStates, PLAYER_STATES_LIST)
