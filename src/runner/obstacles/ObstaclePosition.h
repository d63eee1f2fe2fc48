#pragma once
// The way a positive obstacle offers the character (a beam, a drone, a jump).
#include <memory>
#include <vector>

#include "core/ui/IDataProvider.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "runner/obstacles/TypeObstaclePositiv.h"

namespace Engine {
class Collider;
}

class ObstaclePosition {
public:
    Engine::Vector3 StartPosition;
    Engine::Vector3 EndPosition;
    std::vector<Engine::Ref<Engine::Transform>>
        MultiplyEnd;  // landing points of a multi-hop jump, first first
    float Duration = 0.0f;
    TypeObstaclePositiv TypeObstacle = TypeObstaclePositiv::Beam;
    Engine::Ref<Engine::Collider> ColliderObstacle;
    int Damage = 0;
    int MoreThenPlayerHealth = 0;  // ignored by a character at or above this health
    bool isRotate = false;
    bool isVibro = false;
    std::shared_ptr<Modules::UI::IDataProvider> dataProvider;
};
