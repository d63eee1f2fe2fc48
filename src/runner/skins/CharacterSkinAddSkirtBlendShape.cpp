/*
 * Resolves two renderers by name and links them through a component placed on the receiver's
 * object.
 */
#include "runner/skins/CharacterSkinAddSkirtBlendShape.h"

#include "engine/scene/GameObject.h"
#include "runner/skins/CharacterRigBonesReference.h"
#include "runner/skins/SkirtBlendShape.h"

void CharacterSkinAddSkirtBlendShape::Do(CharacterRigBonesReference& rigReferences, AnimationsSet) {
    auto* receiver = RigRenderer(rigReferences, _name);
    // The sender is looked up after the receiver is found; if either is missing, no component is
    // added.
    auto* sender = receiver ? RigRenderer(rigReferences, _sender) : nullptr;
    if (!receiver || !sender) return;
    auto& component = receiver->GetGameObject().AddComponent<SkirtBlendShape>();
    component.sender = sender;
    component.receiver = receiver;
    component.blendshapeId = _blendshapeId;
    component.difference = _difference;
}
