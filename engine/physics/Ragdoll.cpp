/*
 * Builds one physics muscle per distinct bone transform and then passes poses both ways between
 * rig and muscles. LateUpdate first reads the animated pose into _targets, then blends the
 * muscles' pose onto the bones; FixedUpdate drives the muscles towards the targets last read. The
 * per-muscle vectors share their index with _muscles, so Build sizes them together. The order of
 * SPECS carries through to _muscles, and both the building and the mapping need parents to come
 * before children.
 */
#include "engine/physics/Ragdoll.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

// Share of the gap between current and wanted velocity that one fixed step closes at weight 1. It
// is applied per step and not scaled by dt, so a different fixed step changes how stiff the
// ragdoll feels.
constexpr float PIN_GAIN = 0.5f;
constexpr float MUSCLE_GAIN = 0.3f;

// One row per possible muscle. A radiusShare of 0 marks the end bones, whose sphere is sized from
// the distance to the parent instead.
struct MuscleSpec {
    RagdollBone bone;
    RagdollBone next;  // the bone the segment reaches to (Root: none)
    // Relative only: the sixteen rows add up to 0.93, and Build divides by the sum of the rows it
    // really uses.
    float massShare;
    float radiusShare;  // radius as a share of the segment's length
    float lowTwist, highTwist, swing1, swing2;
};

// Parents before children; the hips muscle's first two children are the upper legs.
const MuscleSpec SPECS[] = {
    {RagdollBone::Hips, RagdollBone::Spine, 0.14f, 0.45f, 0, 0, 0, 0},
    {RagdollBone::LeftUpperLeg, RagdollBone::LeftLowerLeg, 0.10f, 0.2f, -90, 30, 30, 30},
    {RagdollBone::RightUpperLeg, RagdollBone::RightLowerLeg, 0.10f, 0.2f, -90, 30, 30, 30},
    {RagdollBone::LeftLowerLeg, RagdollBone::LeftFoot, 0.05f, 0.15f, -120, 0, 5, 5},
    {RagdollBone::RightLowerLeg, RagdollBone::RightFoot, 0.05f, 0.15f, -120, 0, 5, 5},
    {RagdollBone::LeftFoot, RagdollBone::Root, 0.015f, 0.0f, -30, 30, 20, 20},
    {RagdollBone::RightFoot, RagdollBone::Root, 0.015f, 0.0f, -30, 30, 20, 20},
    {RagdollBone::Spine, RagdollBone::Chest, 0.10f, 0.6f, -20, 20, 20, 20},
    {RagdollBone::Chest, RagdollBone::Head, 0.16f, 0.35f, -20, 20, 20, 20},
    {RagdollBone::Head, RagdollBone::Root, 0.08f, 0.0f, -40, 40, 40, 40},
    {RagdollBone::LeftUpperArm, RagdollBone::LeftLowerArm, 0.03f, 0.2f, -70, 70, 70, 60},
    {RagdollBone::LeftLowerArm, RagdollBone::LeftHand, 0.02f, 0.15f, -120, 0, 10, 10},
    {RagdollBone::LeftHand, RagdollBone::Root, 0.01f, 0.0f, -40, 40, 20, 20},
    {RagdollBone::RightUpperArm, RagdollBone::RightLowerArm, 0.03f, 0.2f, -70, 70, 70, 60},
    {RagdollBone::RightLowerArm, RagdollBone::RightHand, 0.02f, 0.15f, -120, 0, 10, 10},
    {RagdollBone::RightHand, RagdollBone::Root, 0.01f, 0.0f, -40, 40, 20, 20},
};

// Steps along the segment chain when a bone is missing. End bones, and bones without a row, give
// Root, which ends the search.
RagdollBone NextOf(RagdollBone bone) {
    for (const MuscleSpec& s : SPECS)
        if (s.bone == bone) return s.next;
    return RagdollBone::Root;
}

// Picks the capsule's direction index: (0, -0.45, 0) gives 1. Ties go to x first, then y.
int DominantAxis(Vector3 v) {
    Vector3 a(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z));
    if (a.x >= a.y && a.x >= a.z) return 0;
    return a.y >= a.z ? 1 : 2;
}

// Compares exactly on purpose: the question is whether anything wrote to the bone since, and a
// tolerance would take a very small animated movement for no movement.
bool SamePose(Vector3 p, Quaternion q, Vector3 p2, Quaternion q2) {
    return p.x == p2.x && p.y == p2.y && p.z == p2.z && q.x == q2.x && q.y == q2.y && q.z == q2.z &&
           q.w == q2.w;
}

}  // namespace

// The hips are checked before the component is added, so a failed call leaves the character
// unchanged. The settings must be in place before Build, which reads layers and mass from them.
Ragdoll* Ragdoll::Create(GameObject& character, const RagdollBones& bones, const RagdollSettings& settings) {
    if (!bones.Get(RagdollBone::Hips)) {
        Log::Errorf("The ragdoll of {} needs a hips bone", character.Name());
        return nullptr;
    }
    auto& ragdoll = character.AddComponent<Ragdoll>();
    ragdoll._settings = settings;
    ragdoll.Build(bones);
    return &ragdoll;
}

void Ragdoll::Build(const RagdollBones& bones) {
    GameObject& character = GetGameObject();
    // Layer collisions are a setting of the whole world, so this affects everything on the two
    // layers. With one shared layer the call would switch off collisions inside that layer, hence
    // the test.
    if (_settings.characterLayer != _settings.ragdollLayer)
        Physics::IgnoreLayerCollision(_settings.characterLayer, _settings.ragdollLayer);
    GameObject* root = GameObject::Create(character.Name() + " Ragdoll", character.GetScene());
    root->SetLayer(_settings.ragdollLayer);
    _root = root;

    // A transform given for two bones (spine and chest on one bone) makes one muscle.
    std::vector<Transform*> used;
    // The shares are summed before any muscle exists because each mass needs the total. The skip
    // rule here must match the one in the building loop, or the masses would no longer add up to
    // totalMass. With all bones, hips of a 70 ragdoll get 70 * 0.14 / 0.93, about 10.5.
    float shares = 0;
    for (const MuscleSpec& s : SPECS) {
        Transform* t = bones.Get(s.bone);
        if (!t || std::find(used.begin(), used.end(), t) != used.end()) continue;
        used.push_back(t);
        shares += s.massShare;
    }
    // Finds a muscle by transform, not by bone, so a bone that shares its transform with an
    // earlier one resolves to that one's muscle. Gives -1 for null or no match.
    auto muscleOf = [this](const Transform* t) {
        for (size_t i = 0; i < _muscles.size(); ++i)
            if (t && _muscles[i].target == t) return int(i);
        return -1;
    };
    Transform* rigRoot =
        bones.Get(RagdollBone::Root) ? bones.Get(RagdollBone::Root) : &character.GetTransform();
    Vector3 characterRight = rigRoot->Right();
    Vector3 characterForward = rigRoot->Forward();
    Vector3 characterUp = rigRoot->Up();

    for (const MuscleSpec& s : SPECS) {
        Transform* bone = bones.Get(s.bone);
        if (!bone || muscleOf(bone) >= 0) continue;
        RagdollMuscle m;
        m.bone = s.bone;
        m.target = bone;
        // The parent muscle: the nearest bone up the chain that has one (the hips for the rest).
        for (RagdollBone p = RagdollBones::ParentOf(s.bone); m.parent < 0 && s.bone != RagdollBone::Hips;
             p = RagdollBones::ParentOf(p)) {
            // A missing bone is stepped over: a hand without a lower arm hangs from the upper arm.
            // The break is needed because Root is its own parent and the walk would never end.
            m.parent = muscleOf(bones.Get(p));
            if (p == RagdollBone::Root) break;
        }
        // Index 0 is the hips muscle, as SPECS starts with it and Create insists on that bone.
        if (s.bone != RagdollBone::Hips && m.parent < 0) m.parent = 0;
        Transform& holder =
            m.parent >= 0 ? _muscles[size_t(m.parent)].body->GetTransform() : root->GetTransform();
        GameObject* go =
            GameObject::CreateChild(std::string("Muscle ") + RagdollBones::NameOf(s.bone), holder);
        go->SetLayer(_settings.ragdollLayer);
        go->GetTransform().SetPositionAndRotation(bone->Position(), bone->Rotation());
        // The muscle object takes the bone's rotation, so this turns world directions into the
        // muscle's own frame for the collider centre and the joint axes.
        Quaternion inverse = Quaternion::Inverse(bone->Rotation());

        // The segment from this bone to the next (or from the parent for an end bone).
        Transform* next = nullptr;
        // Skips bones that are missing or share this transform. With spine and chest on one bone,
        // the spine's segment reaches on to the head.
        for (RagdollBone n = s.next; n != RagdollBone::Root && !next; n = NextOf(n))
            if (Transform* t = bones.Get(n); t && t != bone) next = t;
        Transform* parent = m.parent >= 0 ? _muscles[size_t(m.parent)].target.Get() : nullptr;
        float parentLength = parent ? Vector3::Distance(parent->Position(), bone->Position()) : 0.2f;
        if (next) {
            Vector3 local = inverse * (next->Position() - bone->Position());
            float length = std::max(local.Magnitude(), 0.02f);
            auto& capsule = go->AddComponent<CapsuleCollider>();
            // An upper leg of length 0.45 gets radius 0.09 and height 0.54, so the capsule passes
            // each end of the segment by 0.045 and neighbours overlap at the joint. The 0.02
            // minimums keep coinciding bones from giving an empty shape.
            float radius = std::max(length * s.radiusShare, 0.02f);
            capsule.SetDirection(DominantAxis(local));
            capsule.SetRadius(radius);
            capsule.SetHeight(length + radius);
            capsule.SetCenter(local * 0.5f);
            m.collider = &capsule;
        } else {
            auto& sphere = go->AddComponent<SphereCollider>();
            bool head = s.bone == RagdollBone::Head;
            // A head 0.3 from its parent gets radius 0.15 and is raised by as much, so the sphere
            // rests on the bone's origin. Hands and feet get a quarter of the distance, centred on
            // the bone.
            float radius = std::max(parentLength * (head ? 0.5f : 0.25f), 0.03f);
            sphere.SetRadius(radius);
            if (head) sphere.SetCenter(inverse * (characterUp * radius));
            m.collider = &sphere;
        }
        auto& body = go->AddComponent<Rigidbody>();
        body.SetMass(_settings.totalMass * s.massShare / std::max(shares, 1e-4f));
        m.body = &body;
        if (m.parent >= 0) {
            auto& joint = go->AddComponent<CharacterJoint>();
            // The axes come from the character's directions, so the limits in SPECS mean the same
            // whichever way the rig's bones are oriented.
            joint.SetAxis(inverse * characterRight);
            joint.SetSwingAxis(inverse * characterForward);
            joint.SetLowTwistLimit({s.lowTwist});
            joint.SetHighTwistLimit({s.highTwist});
            joint.SetSwing1Limit({s.swing1});
            joint.SetSwing2Limit({s.swing2});
            joint.SetConnectedBody(_muscles[size_t(m.parent)].body.Get());
            m.joint = &joint;
        }
        _muscles.push_back(m);
    }
    _targets.resize(_muscles.size());
    _kinematicVelocity.assign(_muscles.size(), Vector3::Zero());
    _animatedLocal.resize(_muscles.size());
    _mappedLocal.resize(_muscles.size());
    // Fills the targets now, so that a fixed step before the first LateUpdate holds the pose the
    // ragdoll was built in.
    for (size_t i = 0; i < _muscles.size(); ++i) {
        Transform& t = *_muscles[i].target;
        _animatedLocal[i] = {t.LocalPosition(), t.LocalRotation()};
        _targets[i] = {t.Position(), t.Rotation()};
    }
    ApplyMode();
}

// Null for a bone that was missing or was merged into an earlier one.
const RagdollMuscle* Ragdoll::GetMuscle(RagdollBone bone) const {
    for (auto& m : _muscles)
        if (m.bone == bone) return &m;
    return nullptr;
}

// A dead ragdoll stays Active whatever mode is asked for.
void Ragdoll::SetMode(RagdollMode mode) {
    if (_state == RagdollState::Dead) mode = RagdollMode::Active;
    _mode = mode;
    ApplyMode();
}

// Going back to Alive leaves the mode Active; a kinematic ragdoll has to be asked for again.
void Ragdoll::SetState(RagdollState state) {
    _state = state;
    if (state == RagdollState::Dead) _mode = RagdollMode::Active;
    ApplyMode();
}

void Ragdoll::SetMuscleWeight(float weight) {
    _muscleWeight = std::clamp(weight, 0.0f, 1.0f);
}
void Ragdoll::SetMappingWeight(float weight) {
    _mappingWeight = std::clamp(weight, 0.0f, 1.0f);
}
void Ragdoll::SetPinWeight(float weight) {
    _pinWeight = std::clamp(weight, 0.0f, 1.0f);
}

void Ragdoll::ApplyMode() {
    for (size_t i = 0; i < _muscles.size(); ++i) {
        RagdollMuscle& m = _muscles[i];
        if (!m.body.IsAlive()) continue;
        // Must be read before SetIsKinematic changes it. The stored speed is then set once the
        // body is dynamic again.
        const bool release = m.body->IsKinematic() && _mode != RagdollMode::Kinematic;
        m.body->SetIsKinematic(_mode == RagdollMode::Kinematic);
        // A released muscle goes on at the speed its kinematic moves gave it.
        if (release && i < _kinematicVelocity.size()) m.body->SetVelocity(_kinematicVelocity[i]);
        m.body->WakeUp();
    }
}

// The flag goes first, so that handlers of the event already see IsReady() as true.
void Ragdoll::Start() {
    _ready = true;
    _readyEvent.Invoke();
}

void Ragdoll::ReadTargets() {
    // The animation may have rewritten a bone since the mapping did; what it did not
    // rewrite goes back to its animated pose.
    for (size_t i = 0; i < _muscles.size(); ++i) {
        Transform& t = *_muscles[i].target;
        if (_mapped && SamePose(t.LocalPosition(), t.LocalRotation(), _mappedLocal[i].position,
                                _mappedLocal[i].rotation)) {
            t.SetLocalPosition(_animatedLocal[i].position);
            t.SetLocalRotation(_animatedLocal[i].rotation);
        } else {
            _animatedLocal[i] = {t.LocalPosition(), t.LocalRotation()};
        }
    }
    // World poses are read in a second pass because a child's depends on its parents, which the
    // first pass may still be restoring.
    for (size_t i = 0; i < _muscles.size(); ++i)
        _targets[i] = {_muscles[i].target->Position(), _muscles[i].target->Rotation()};
    // Cleared here so that a frame without mapping leaves nothing to restore in the next one.
    _mapped = false;
}

void Ragdoll::FixedUpdate() {
    float dt = Time::FixedDeltaTime();
    // The speeds below divide by dt.
    if (dt <= 0) return;
    bool alive = _state == RagdollState::Alive;
    for (size_t i = 0; i < _muscles.size(); ++i) {
        Rigidbody* body = _muscles[i].body.Get();
        if (!body || !_muscles[i].body.IsAlive()) continue;
        const Pose& target = _targets[i];
        if (_mode == RagdollMode::Kinematic) {
            // Kept for ApplyMode: a target 0.1 away with a step of 0.02 is a speed of 5.
            _kinematicVelocity[i] = (target.position - body->Position()) / dt;
            body->MovePosition(target.position);
            body->MoveRotation(target.rotation);
            continue;
        }
        if (!alive) continue;
        if (_pinWeight > 0) {
            // The velocity that would reach the target in one step. From rest, 0.1 away with dt
            // 0.02, wanted is 5 and full pin weight sets 2.5. Mass plays no part, as the velocity
            // is set directly.
            Vector3 wanted = (target.position - body->Position()) / dt;
            Vector3 v = body->Velocity();
            body->SetVelocity(v + (wanted - v) * (_pinWeight * PIN_GAIN));
        }
        if (_muscleWeight > 0) {
            Quaternion delta = target.rotation * Quaternion::Inverse(body->Rotation());
            // A quaternion and its negative are the same rotation; a positive w picks the turn of
            // at most 180 degrees, so a muscle doesn't go the long way round.
            if (delta.w < 0) delta = Quaternion(-delta.x, -delta.y, -delta.z, -delta.w);
            float angle;
            Vector3 axis;
            delta.ToAngleAxis(angle, axis);
            // The angle is in degrees. Ten degrees in 0.02 s is about 8.7 radians per second, of
            // which full weight closes 0.3 of the gap. Near zero the axis has no reliable
            // direction, so the wanted spin is zero.
            Vector3 wanted =
                angle > 1e-3f ? axis.Normalized() * (angle * Mathf::Deg2Rad / dt) : Vector3::Zero();
            Vector3 w = body->AngularVelocity();
            body->SetAngularVelocity(w + (wanted - w) * (_muscleWeight * MUSCLE_GAIN));
        }
    }
}

void Ragdoll::LateUpdate() {
    // Runs before the early return because the kinematic mode needs fresh targets as well.
    ReadTargets();
    if (_mappingWeight <= 0 || _mode == RagdollMode::Kinematic) return;
    for (size_t i = 0; i < _muscles.size(); ++i) {
        RagdollMuscle& m = _muscles[i];
        if (!m.body.IsAlive() || !m.target) continue;
        Transform& t = *m.target;
        Transform& muscle = m.body->GetTransform();
        // Sets world rotations, so parents have to be done first: turning a parent later would
        // turn its finished children too. Only the hips take a position, which keeps the rig's own
        // bone lengths even if the joints stretch.
        t.SetRotation(Quaternion::Slerp(t.Rotation(), muscle.Rotation(), _mappingWeight));
        if (m.bone == RagdollBone::Hips)
            t.SetPosition(Vector3::Lerp(t.Position(), muscle.Position(), _mappingWeight));
    }
    // Reads back what the transforms now report instead of what was passed in, since ReadTargets
    // compares exactly.
    for (size_t i = 0; i < _muscles.size(); ++i)
        _mappedLocal[i] = {_muscles[i].target->LocalPosition(), _muscles[i].target->LocalRotation()};
    _mapped = true;
}

// The muscle tree isn't a child of the character, so it has to be destroyed explicitly.
void Ragdoll::OnDestroy() {
    if (GameObject* root = _root.Get()) Object::Destroy(root);
}

}  // namespace Engine
