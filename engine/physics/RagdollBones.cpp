/*
 * Finds a rig's bones by object name and holds the fixed biped hierarchy. The ragdoll builder
 * walks that hierarchy upwards to find a parent muscle, whatever the rig's own nesting is.
 */
#include "engine/physics/RagdollBones.h"

#include "engine/scene/GameObject.h"

namespace Engine {
namespace {
// Searches depth first, starting with the given transform itself. If a name occurs twice, the
// first in that order wins; null when there is none.
Transform* FindByName(Transform& t, const std::string& name) {
    if (t.GetGameObject().Name() == name) return &t;
    for (Transform* child : t.Children())
        if (Transform* found = FindByName(*child, name)) return found;
    return nullptr;
}
}  // namespace

RagdollBones RagdollBones::Find(Transform& rig, const std::map<RagdollBone, std::string>& names) {
    RagdollBones bones;
    // A bone with an empty name is left out of the search and stays as the table was created.
    for (auto& [bone, name] : names)
        if (!name.empty()) bones.Set(bone, FindByName(rig, name));
    return bones;
}

const char* RagdollBones::NameOf(RagdollBone bone) {
    // Indexed by the enum's value, so the order has to follow RagdollBone; a new bone needs its
    // name at the same place.
    static const char* NAMES[COUNT] = {
        "Root",         "Hips",     "Spine",         "Chest",         "Head",      "LeftUpperLeg",
        "LeftLowerLeg", "LeftFoot", "RightUpperLeg", "RightLowerLeg", "RightFoot", "LeftUpperArm",
        "LeftLowerArm", "LeftHand", "RightUpperArm", "RightLowerArm", "RightHand"};
    int i = int(bone);
    // Values out of range give an empty string, never null, so the result can go straight into a
    // std::string.
    return i >= 0 && i < COUNT ? NAMES[i] : "";
}

// Root is its own parent, so a loop that climbs must stop there by itself.
RagdollBone RagdollBones::ParentOf(RagdollBone bone) {
    switch (bone) {
        case RagdollBone::Root:
        case RagdollBone::Hips:
            return RagdollBone::Root;
        case RagdollBone::Spine:
            return RagdollBone::Hips;
        case RagdollBone::Chest:
            return RagdollBone::Spine;
        case RagdollBone::Head:
            return RagdollBone::Chest;
        case RagdollBone::LeftUpperLeg:
        case RagdollBone::RightUpperLeg:
            return RagdollBone::Hips;
        case RagdollBone::LeftLowerLeg:
            return RagdollBone::LeftUpperLeg;
        case RagdollBone::RightLowerLeg:
            return RagdollBone::RightUpperLeg;
        case RagdollBone::LeftFoot:
            return RagdollBone::LeftLowerLeg;
        case RagdollBone::RightFoot:
            return RagdollBone::RightLowerLeg;
        case RagdollBone::LeftUpperArm:
        case RagdollBone::RightUpperArm:
            // Arms hang from the chest; without a chest bone, the climb goes on to the spine.
            return RagdollBone::Chest;
        case RagdollBone::LeftLowerArm:
            return RagdollBone::LeftUpperArm;
        case RagdollBone::RightLowerArm:
            return RagdollBone::RightUpperArm;
        case RagdollBone::LeftHand:
            return RagdollBone::LeftLowerArm;
        case RagdollBone::RightHand:
            return RagdollBone::RightLowerArm;
    }
    // Reached only by values that name no bone.
    return RagdollBone::Root;
}

}  // namespace Engine
