#pragma once
// An enemy's answer to the character's contact, and the data the punch
// transitions hand to the fighting states.
#include "engine/math/Vector3.h"
#include "runner/obstacles/TypeFightAss.h"

class EnemyFightByPlayer {
public:
    Engine::Vector3 DirectionPlayer;
    bool IsDeath = false;
    ::TypeFightAss TypeFightAss = ::TypeFightAss::None;
    float TimeDuration = 0.0f;
    bool IsFinish = false;
};
