#pragma once
// A rival the character fights; null means it ignores the character.
#include <memory>

#include "runner/obstacles/EnemyFightByPlayer.h"

class PlayerHandler;

class IEnemy {
public:
    virtual ~IEnemy() = default;
    virtual std::shared_ptr<EnemyFightByPlayer> Impact(PlayerHandler& player) = 0;
};
