#pragma once
// An obstacle that offers the character a way (beam, drone, jump); never null.
#include <memory>

#include "runner/obstacles/ObstaclePosition.h"

class PlayerHandler;

class IPositiveObstacle {
public:
    virtual ~IPositiveObstacle() = default;
    virtual std::shared_ptr<ObstaclePosition> GetPositionWay(PlayerHandler& player) = 0;
};
