/*
 * Creates and sets up the pieces that several level templates have in common, handing each one
 * back so that the caller can go on configuring it.
 */
#include "scenes/TemplateParts.h"

#include "runner/skins/PlayerCharactersAllSkinsSettings.h"

namespace Jolvo::Scenes {

Engine::BoxCollider& TemplateParts::AddBox(Engine::GameObject& object, Engine::Vector3 size,
                                           Engine::Vector3 center, bool trigger) {
    auto& box = object.AddComponent<Engine::BoxCollider>();
    box.SetSize(size);
    box.SetCenter(center);
    box.SetIsTrigger(trigger);
    return box;
}

// The position is set after the child has its parent, so it is measured from the parent and not
// from the scene's origin.
Engine::GameObject* TemplateParts::Child(Engine::GameObject& parent, const char* name,
                                         Engine::Vector3 localPosition) {
    auto* child = Engine::GameObject::CreateChild(name, parent.GetTransform());
    child->GetTransform().SetLocalPosition(localPosition);
    return child;
}

// The model child and the bones reference are created first because the controller is given
// pointers to both. The catalogue, the selection mode and the animation set are all in place
// before the controller is returned.
CharacterSkinController& TemplateParts::AddSkinLoader(Engine::GameObject& character, bool playerSkin,
                                                      AnimationsSet animations) {
    auto* model = Engine::GameObject::CreateChild("Model", character.GetTransform());
    auto& rigBones = character.AddComponent<CharacterRigBonesReference>();
    auto& skin = character.AddComponent<CharacterSkinController>();
    skin.SetRigParent(&model->GetTransform());
    skin.SetSkins(PlayerCharactersAllSkinsSettings::Load());
    skin.SetRigReferences(&rigBones);
    skin.SetSelectPlayerSkinAutomatically(playerSkin);
    skin.SetAnimationsSet(animations);
    return skin;
}

}  // namespace Jolvo::Scenes
