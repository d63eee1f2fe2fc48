#pragma once
// The wall-hit particle effect of the game scene (GameAssets.HitWall): a fresh
// copy at a place, cleared and played. Nothing without the registry or its template.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {
class GameObject;
}

class HitWallEffect {
public:
    static Engine::GameObject* Play(const Engine::Vector3& position, const Engine::Quaternion& rotation);
};
