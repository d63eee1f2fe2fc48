#include "gym/BuildingComponent.h"

#include "engine/scene/GameObject.h"

namespace Jolvek {

void BuildingComponent::Awake() {
    _builnding = GetGameObject().GetComponent<Jolvek::Builnding>();
}

void BuildingComponent::UpdateProgressBuilding(float currentTimeTraining) {
    _currentTime = int(currentTimeTraining);
}

}  // namespace Jolvek
