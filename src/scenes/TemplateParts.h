#pragma once
// Parts the object templates of the level share.
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"

namespace Jolvo::Scenes {

class TemplateParts {
public:
    // A box collider of that size and centre on the object, a trigger or solid.
    static Engine::BoxCollider& AddBox(Engine::GameObject& object, Engine::Vector3 size,
                                       Engine::Vector3 center, bool trigger);
};

}  // namespace Jolvo::Scenes
