#pragma once
// A wall's answer to the character's contact.
#include "engine/math/Vector3.h"

class InfoWall {
public:
    Engine::Vector3 PositionEnd;  // where the punch-through ends
    bool IsDamage = false;
};
