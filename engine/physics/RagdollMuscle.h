#pragma once
// One muscle of a ragdoll: the rig bone it follows and maps onto, its body,
// collider and the joint to its parent muscle (none for the hips). Each reads
// null once its object is destroyed.
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RagdollBones.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Engine {

struct RagdollMuscle {
    RagdollBone bone = RagdollBone::Hips;
    Ref<Transform> target;  // the rig's bone
    Ref<Rigidbody> body;
    Ref<Collider> collider;
    Ref<CharacterJoint> joint;  // to the parent muscle; null for the hips
    int parent = -1;            // index of the parent muscle
};

}  // namespace Engine
