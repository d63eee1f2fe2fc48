#pragma once
// PlayerHandler.OnPunchWall: a wall to punch through.
#include "engine/math/Vector3.h"

class WallEventArgs {
public:
    Engine::Vector3 PositionEnd;
    bool IsDamage = false;
};
