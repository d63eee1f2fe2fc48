/*
 * Indexes a rig by walking its whole object tree, and answers lookups from that index until the
 * rig goes. RigChanged rebuilds everything, RigDestroyed empties it, and GetRenderer fills its
 * cache in between. CheckRig applies the same walk and bone list to a rig without touching the
 * index.
 */
#include "runner/skins/CharacterRigBonesReference.h"

#include <set>
#include <vector>

#include "engine/assets/SettingsFields.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "runner/skins/PlayerCharacterSkinSettings.h"

namespace {

// Depth first, parent before children, with the rig's root as the first entry.
void CollectTransforms(Engine::Transform& t, std::vector<Engine::Transform*>& out) {
    out.push_back(&t);
    for (Engine::Transform* child : t.Children()) CollectTransforms(*child, out);
}

// Shared by CheckRig and RigChanged, so the bones demanded of a rig are the ones indexed. Ass_L
// and Ass_R are left out unless the skin controls them, so a rig without them passes.
std::vector<CharacterBone> IndexedBones(bool controlAssRotation) {
    std::vector<CharacterBone> bones{CharacterBone::Root, CharacterBone::Hips, CharacterBone::Spine,
                                     CharacterBone::UpLeg_L, CharacterBone::UpLeg_R};
    if (controlAssRotation) {
        bones.push_back(CharacterBone::Ass_L);
        bones.push_back(CharacterBone::Ass_R);
    }
    bones.push_back(CharacterBone::Finger_b_00_R);
    return bones;
}

}  // namespace

Engine::Transform* CharacterRigBonesReference::GetAnyTransform(std::string_view gameObjectName) const {
    auto it = allReferences.find(gameObjectName);
    // An entry whose reference is empty is treated like an unknown name: logged, then null.
    if (it != allReferences.end() && it->second) return it->second.Get();
    Engine::Log::Errorf("Rig object '{}' not found in the rig '{}'", gameObjectName,
                        _rigTransform ? _rigTransform->GetGameObject().Name() : std::string("(none)"));
    return nullptr;
}

Engine::Transform* CharacterRigBonesReference::GetBoneTransform(CharacterBone bone) const {
    auto it = bonesReferences.find(bone);
    return it == bonesReferences.end() ? nullptr : it->second.Get();
}

Engine::SkinnedMeshRenderer* CharacterRigBonesReference::GetRenderer(const std::string& gameObjectName) {
    auto cached = renderers.find(gameObjectName);
    if (cached != renderers.end()) return cached->second.Get();
    Engine::SkinnedMeshRenderer* renderer = nullptr;
    if (Engine::Transform* t = GetAnyTransform(gameObjectName))
        renderer = t->GetGameObject().GetComponent<Engine::SkinnedMeshRenderer>();
    // A null is stored too, so a missing name logs its error once. The null stays until
    // RigDestroyed or RigChanged clears the cache, even for a name asked for before the rig was
    // loaded.
    renderers.emplace(gameObjectName, renderer);
    return renderer;
}

std::string CharacterRigBonesReference::CheckRig(Engine::Transform& rig,
                                                 const PlayerCharacterSkinSettings& skin) {
    std::vector<Engine::Transform*> all;
    CollectTransforms(rig, all);
    std::set<std::string, std::less<>> names;
    for (Engine::Transform* t : all) {
        const std::string& name = t->GetGameObject().Name();
        // Stops at the first duplicate, before any bone is looked for.
        if (!names.insert(name).second) return "duplicate object name '" + name + "'";
    }
    for (CharacterBone bone : IndexedBones(skin.ControlAssRotation())) {
        std::string name = Engine::EnumName(bone);
        if (!names.contains(name)) return "missing bone '" + name + "'";
    }
    return {};
}

void CharacterRigBonesReference::RigDestroyed() {
    bonesReferences.clear();
    allReferences.clear();
    renderers.clear();
    _rigTransform = nullptr;
}

void CharacterRigBonesReference::RigChanged(const PlayerCharacterSkinSettings& skin, Engine::Transform& rig) {
    // Normally RigDestroyed has emptied the index; a rig that vanished without
    // it (destroyed from outside) must not leave its names behind.
    RigDestroyed();
    _rigTransform = &rig;
    std::vector<Engine::Transform*> all;
    CollectTransforms(rig, all);
    // Emplace keeps the first object of a name, so a later duplicate could not be found by name.
    for (Engine::Transform* t : all) allReferences.emplace(t->GetGameObject().Name(), t);
    // Needs the full name index from the line above. A bone the rig lacks is logged and stored as
    // null.
    for (CharacterBone bone : IndexedBones(skin.ControlAssRotation()))
        bonesReferences[bone] = GetAnyTransform(Engine::EnumName(bone));
    _mainRendererKey = skin.MainRendererName();
}
