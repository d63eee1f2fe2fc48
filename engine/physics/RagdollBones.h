#pragma once
// The named bones of a biped rig that a ragdoll is built over.
#include <array>
#include <map>
#include <string>

namespace Engine {

class Transform;

enum class RagdollBone {
    Root = 0,
    Hips,
    Spine,
    Chest,
    Head,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
};

class RagdollBones {
public:
    static constexpr int COUNT = 17;

    Transform* Get(RagdollBone bone) const { return _bones[size_t(bone)]; }
    void Set(RagdollBone bone, Transform* transform) { _bones[size_t(bone)] = transform; }

    // Looks each bone up by name below (and including) the rig; bones with no
    // name or not found stay empty.
    static RagdollBones Find(Transform& rig, const std::map<RagdollBone, std::string>& names);
    // "Hips", "LeftUpperLeg", ...
    static const char* NameOf(RagdollBone bone);
    // The bone a muscle of this bone hangs from (Hips for the legs and the spine, Chest for the arms...);
    // Root for Hips.
    static RagdollBone ParentOf(RagdollBone bone);

private:
    std::array<Transform*, COUNT> _bones{};
};

}  // namespace Engine
