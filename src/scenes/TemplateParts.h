#pragma once
// Parts the object templates of the level share.
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"

namespace Jolvo::Scenes {

class TemplateParts {
public:
    // The width the character may run in (the floor is 5 wide).
    static constexpr float TRACK_WIDTH = 4.6f;

    // A box collider of that size and centre on the object, a trigger or solid.
    static Engine::BoxCollider& AddBox(Engine::GameObject& object, Engine::Vector3 size,
                                       Engine::Vector3 center, bool trigger);
    // A child of `parent` at a local position.
    static Engine::GameObject* Child(Engine::GameObject& parent, const char* name,
                                     Engine::Vector3 localPosition);
};

}  // namespace Jolvo::Scenes
