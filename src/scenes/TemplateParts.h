#pragma once
// Parts the object templates of the level share.
#include <string>

#include "engine/assets/Assets.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "runner/skins/AnimationsSet.h"
#include "runner/skins/CharacterSkinController.h"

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
    // A skin loader on the character with its rig references and the child
    // "Model" that the rig goes under: the player's own skin, or skins chosen
    // by the character's logic, played with the animation set.
    static CharacterSkinController& AddSkinLoader(Engine::GameObject& character, bool playerSkin,
                                                  AnimationsSet animations);
    // The settings record at the address, or its fallbacks when it cannot be read (the load logs why).
    template <class T>
    static T LoadSettings(const std::string& address) {
        auto handle = Engine::Assets::LoadAsset<T>(address);
        T values = handle.Result() ? *handle.Result() : T{};
        handle.Release();
        return values;
    }
};

}  // namespace Jolvo::Scenes
