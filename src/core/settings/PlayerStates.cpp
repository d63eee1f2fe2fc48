/*
 * Turns a state value into its name by using the value as an index into a fixed table. The table
 * and the enum list must stay in the same order without gaps, or a state would get another one's
 * name.
 */
#include <iterator>

#include "core/settings/PlayerStates.h"

const char* PlayerStatesName(PlayerStates value) {
    // Static, so the table is built once and the returned pointers stay valid for the whole run.
    static const char* const names[] = {"None",
                                        "IdleState",
                                        "PhysicsMovement",
                                        "FallMovementState",
                                        "DeadState",
                                        "JumpState",
                                        "UsualJumpState",
                                        "HoleJumpState",
                                        "HoleGetStack",
                                        "BeamMovement",
                                        "PhysicsJumpCurve",
                                        "StandUpState",
                                        "FightEnemyState",
                                        "WallPunchState",
                                        "FinishState",
                                        "MovementFinish",
                                        "PhysicsJumpCurveFinish",
                                        "BeamRotateMovement",
                                        "SlideMovement",
                                        "SneakMovement",
                                        "JumpBeams",
                                        "JumpEnd",
                                        "DeadFallState",
                                        "DroneMovement"};
    // Both ends are checked because an enum can hold a cast value outside its list: 23 gives
    // "DroneMovement", while 24 or -1 gives an empty string and never null.
    int i = int(value);
    return i >= 0 && i < int(std::size(names)) ? names[i] : "";
}
