#pragma once
// The kind of way a positive obstacle offers. Beam (0) and Drone..SurfCurve
// (6-10) are move ways; Jump..JumpSlide (1-5) are jump ways.
enum class TypeObstaclePositiv {
    Beam = 0,
    Jump = 1,
    JumpFinish = 2,
    JumpFan = 3,
    JumpBeams = 4,
    JumpSlide = 5,
    Drone = 6,
    Trolley = 7,
    SwimPush = 8,
    Swim = 9,
    SurfCurve = 10,
};

// True for the kinds sent as a move way (Beam, Drone and later), false for the jump ways.
constexpr bool IsMoveWay(TypeObstaclePositiv type) {
    return type == TypeObstaclePositiv::Beam || int(type) >= int(TypeObstaclePositiv::Drone);
}
