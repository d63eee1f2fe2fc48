#pragma once
#include <array>
#include <utility>

// The runner camera's state keys. Values 1 to 18 and 23 carry the class names
// of the character states; 19 to 22 are sub-states that states switch to by value.
enum class PlayerStates {
    None = 0,
    IdleState = 1,
    PhysicsMovement = 2,
    FallMovementState = 3,
    DeadState = 4,
    JumpState = 5,
    UsualJumpState = 6,
    HoleJumpState = 7,
    HoleGetStack = 8,
    BeamMovement = 9,
    PhysicsJumpCurve = 10,
    StandUpState = 11,
    FightEnemyState = 12,
    WallPunchState = 13,
    FinishState = 14,
    MovementFinish = 15,
    PhysicsJumpCurveFinish = 16,
    BeamRotateMovement = 17,
    SlideMovement = 18,
    SneakMovement = 19,
    JumpBeams = 20,
    JumpEnd = 21,
    DeadFallState = 22,
    DroneMovement = 23,
};

// Names for settings files.
constexpr auto EnumNames(PlayerStates) {
    return std::array{std::pair{"None", PlayerStates::None},
                      std::pair{"IdleState", PlayerStates::IdleState},
                      std::pair{"PhysicsMovement", PlayerStates::PhysicsMovement},
                      std::pair{"FallMovementState", PlayerStates::FallMovementState},
                      std::pair{"DeadState", PlayerStates::DeadState},
                      std::pair{"JumpState", PlayerStates::JumpState},
                      std::pair{"UsualJumpState", PlayerStates::UsualJumpState},
                      std::pair{"HoleJumpState", PlayerStates::HoleJumpState},
                      std::pair{"HoleGetStack", PlayerStates::HoleGetStack},
                      std::pair{"BeamMovement", PlayerStates::BeamMovement},
                      std::pair{"PhysicsJumpCurve", PlayerStates::PhysicsJumpCurve},
                      std::pair{"StandUpState", PlayerStates::StandUpState},
                      std::pair{"FightEnemyState", PlayerStates::FightEnemyState},
                      std::pair{"WallPunchState", PlayerStates::WallPunchState},
                      std::pair{"FinishState", PlayerStates::FinishState},
                      std::pair{"MovementFinish", PlayerStates::MovementFinish},
                      std::pair{"PhysicsJumpCurveFinish", PlayerStates::PhysicsJumpCurveFinish},
                      std::pair{"BeamRotateMovement", PlayerStates::BeamRotateMovement},
                      std::pair{"SlideMovement", PlayerStates::SlideMovement},
                      std::pair{"SneakMovement", PlayerStates::SneakMovement},
                      std::pair{"JumpBeams", PlayerStates::JumpBeams},
                      std::pair{"JumpEnd", PlayerStates::JumpEnd},
                      std::pair{"DeadFallState", PlayerStates::DeadFallState},
                      std::pair{"DroneMovement", PlayerStates::DroneMovement}};
}

// The value's name ("IdleState"); empty for other values.
const char* PlayerStatesName(PlayerStates value);
