/*
 * Starts the load in one call and hands the material to the renderer in another, which waits for
 * that load if needed.
 */
#include "runner/skins/CharacterSkinAssignMaterial.h"

#include "runner/skins/CharacterRigBonesReference.h"

void CharacterSkinAssignMaterial::LoadRequiredAssets() {
    if (!_material.Address().empty()) _materialLoaded.Load({_material.Address()}, FailureLog());
}

void CharacterSkinAssignMaterial::Do(CharacterRigBonesReference& rigReferences, AnimationsSet) {
    if (_material.Address().empty()) {
        LogFailure("it names no material");
        return;
    }
    auto* renderer = RigRenderer(rigReferences, _rendererName);
    if (!renderer) return;
    *_running = true;
    // The flag is raised before this call, so a load that has already finished can lower it.
    SkinMaterialLoader::AssignWhenLoaded(_materialLoaded, {_material.Address()}, renderer, false, _running,
                                         FailureLog());
}
