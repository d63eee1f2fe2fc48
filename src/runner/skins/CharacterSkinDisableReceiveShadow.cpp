/*
 * Finds the renderer through RigRenderer, which logs a missing object or renderer and returns
 * null, so the step then ends without effect.
 */
#include "runner/skins/CharacterSkinDisableReceiveShadow.h"

#include "runner/skins/CharacterRigBonesReference.h"

void CharacterSkinDisableReceiveShadow::Do(CharacterRigBonesReference& rigReferences, AnimationsSet) {
    if (auto* renderer = RigRenderer(rigReferences, _rendererName)) renderer->SetReceiveShadows(false);
}
