#pragma once
// PlayerHandler.OnPunch and OnPunchAss: a lethal obstacle, a rival's punch or
// butt fight, or a knock-back.
#include "engine/math/Vector3.h"
#include "runner/obstacles/TypeFightAss.h"

class EnemyEventArgs {
public:
    Engine::Vector3 PunchDirection;
    ::TypeFightAss TypeFightAss = ::TypeFightAss::None;
    bool IsDead = false;
    float TimeDuration = 0.0f;  // seconds
    bool IsFinish = false;
};
