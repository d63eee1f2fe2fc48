/*
 * Loads a list of materials and passes them to one renderer together, with a shared flag showing
 * that the work goes on.
 */
#include "runner/skins/CharacterSkinAssignMaterials.h"

#include "runner/skins/CharacterRigBonesReference.h"

// Loading and assigning both take their list from here, so they agree on the addresses and their
// order.
std::vector<std::string> CharacterSkinAssignMaterials::Addresses() const {
    std::vector<std::string> addresses;
    for (auto& material : _materials) addresses.push_back(material.Address());
    return addresses;
}

void CharacterSkinAssignMaterials::Do(CharacterRigBonesReference& rigReferences, AnimationsSet) {
    if (_materials.empty()) {
        LogFailure("its material list is empty");
        return;
    }
    auto* renderer = RigRenderer(rigReferences, _rendererName);
    if (!renderer) return;
    *_running = true;
    SkinMaterialLoader::AssignWhenLoaded(_materialsLoaded, Addresses(), renderer, true, _running,
                                         FailureLog());
}
