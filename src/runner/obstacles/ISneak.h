#pragma once
// An obstacle that makes the character sneak; leaving its trigger ends it.
#include <functional>

#include "runner/obstacles/InfoSneak.h"

class ISneak {
public:
    // (forward speed, side speed, what to play)
    using SneakFunc = std::function<void(float forwardSpeed, float sideSpeed, const InfoSneak& info)>;

    virtual ~ISneak() = default;
    virtual void Sneak(SneakFunc skeakFunc) = 0;
};
