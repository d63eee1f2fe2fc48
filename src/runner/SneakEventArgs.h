#pragma once
// PlayerHandler.OnSneakPlayer: a sneak zone asks the character to sneak.
#include "runner/obstacles/InfoSneak.h"

class SneakEventArgs {
public:
    float SpeedForward = 0.0f;
    float SpeedSide = 0.0f;
    InfoSneak InfSneak;
};
