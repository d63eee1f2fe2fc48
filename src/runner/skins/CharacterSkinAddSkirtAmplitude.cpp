/*
 * Finds the named skirt renderer and hands its material, with the rig root to track, to a new
 * controller on that root. Without a rig or a renderer nothing is added.
 */
#include "runner/skins/CharacterSkinAddSkirtAmplitude.h"

#include "engine/scene/GameObject.h"
#include "runner/skins/CharacterRigBonesReference.h"
#include "runner/skins/SkirtWavingSpeedController.h"

void CharacterSkinAddSkirtAmplitude::Do(CharacterRigBonesReference& rigReferences, AnimationsSet) {
    Engine::Transform* rig = rigReferences.GetRigTransform();
    auto* skirt = RigRenderer(rigReferences, _skirtRendererName);
    if (!rig || !skirt) return;
    auto& controller = rig->GetGameObject().AddComponent<SkirtWavingSpeedController>();
    controller.skirtMaterial = skirt->Material();
    controller.trackTransform = rig;
}
