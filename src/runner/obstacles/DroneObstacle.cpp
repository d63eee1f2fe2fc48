#include "runner/obstacles/DroneObstacle.h"

#include <any>

#include "core/ui/DataProvider.h"

std::shared_ptr<ObstaclePosition> DroneObstacle::GetPositionWay(PlayerHandler& player) {
    (void)player;
    auto way = std::make_shared<ObstaclePosition>();
    if (Engine::Transform* mount = _mountPosition.Get()) way->StartPosition = mount->Position();
    if (Engine::Transform* dismount = _dismountPosition.Get()) way->EndPosition = dismount->Position();
    way->TypeObstacle = TypeObstaclePositiv::Drone;
    way->MoreThenPlayerHealth = MORE_THEN_PLAYER_HEALTH;
    // The ride finds the drone by a reference that reads as null once the drone is gone.
    way->dataProvider = std::make_shared<Modules::UI::DataProvider>(
        std::initializer_list<std::any>{Engine::Ref<DroneObstacle>(this)});
    if (Engine::Collider* trigger = _firstTrigger.Get()) trigger->SetEnabled(false);
    return way;
}
