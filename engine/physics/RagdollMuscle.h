#pragma once
// One muscle of a ragdoll: the rig bone it follows and maps onto, its body,
// collider and the joint to its parent muscle (none for the hips).
#include "engine/physics/RagdollBones.h"

namespace Engine {

class CharacterJoint;
class Collider;
class Rigidbody;
class Transform;

struct RagdollMuscle {
    RagdollBone bone = RagdollBone::Hips;
    Transform* target = nullptr;  // the rig's bone
    Rigidbody* body = nullptr;
    Collider* collider = nullptr;
    CharacterJoint* joint = nullptr;  // to the parent muscle; null for the hips
    int parent = -1;                  // index of the parent muscle
};

}  // namespace Engine
