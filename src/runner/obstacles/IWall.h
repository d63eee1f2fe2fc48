#pragma once
// A wall the character punches through.
#include <memory>

#include "runner/obstacles/InfoWall.h"

class PlayerHandler;

class IWall {
public:
    virtual ~IWall() = default;
    // Never null.
    virtual std::shared_ptr<InfoWall> Impact(PlayerHandler& player) = 0;
    virtual void Deactivation() = 0;
};
