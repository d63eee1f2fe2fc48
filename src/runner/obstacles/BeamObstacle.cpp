/*
 * Builds a fresh way record from the beam's points and shuts the entry trigger in the same call,
 * so another entry needs Reset first.
 */
#include "runner/obstacles/BeamObstacle.h"

std::shared_ptr<ObstaclePosition> BeamObstacle::GetPositionWay(PlayerHandler& player) {
    (void)player;
    auto way = std::make_shared<ObstaclePosition>();
    // An unset point leaves the record's own default position in place.
    if (Engine::Transform* start = _startPoint.Get()) way->StartPosition = start->Position();
    if (Engine::Transform* end = _endPoint.Get()) way->EndPosition = end->Position();
    way->TypeObstacle = TypeObstaclePositiv::Beam;
    way->ColliderObstacle = _colider;
    way->MoreThenPlayerHealth = MORE_THEN_PLAYER_HEALTH;
    if (Engine::Collider* trigger = _coliderTrigger.Get()) trigger->SetEnabled(false);
    return way;
}

void BeamObstacle::Reset() {
    if (Engine::Collider* trigger = _coliderTrigger.Get()) trigger->SetEnabled(true);
}
