#pragma once
// A separate trigger of a plain rival: the character's contact with it is the
// contact with the GirlAssObstacle among its parents (found when it is
// created), and so is the contact's result.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "runner/obstacles/GirlAssObstacle.h"

class GirlTrigger : public Engine::Behaviour, public IEnemy, public IContactResult {
public:
    void Awake() override;
    std::shared_ptr<EnemyFightByPlayer> Impact(PlayerHandler& player) override;
    ContactResult LastContactResult() const override;

private:
    Engine::Ref<GirlAssObstacle> _girlAssObstacle;
};
