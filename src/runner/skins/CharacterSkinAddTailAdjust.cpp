/*
 * Adds the tail component to the rig root once the rig, its tail bone and its main renderer are
 * known to exist.
 */
#include "runner/skins/CharacterSkinAddTailAdjust.h"

#include "engine/scene/GameObject.h"
#include "runner/skins/CharacterRigBonesReference.h"
#include "runner/skins/HorsemanTailAdjust.h"

void CharacterSkinAddTailAdjust::Do(CharacterRigBonesReference& rigReferences, AnimationsSet) {
    Engine::Transform* rig = rigReferences.GetRigTransform();
    if (!rig || !RigObject(rigReferences, HorsemanTailAdjust::TailBoneName)) return;
    // Tested before AddComponent, so a refused rig gets no component that lacks its Init.
    if (!rigReferences.GetMainRenderer()) {
        LogFailure("the rig has no main renderer");
        return;
    }
    rig->GetGameObject().AddComponent<HorsemanTailAdjust>().Init(rigReferences, _pose);
}
