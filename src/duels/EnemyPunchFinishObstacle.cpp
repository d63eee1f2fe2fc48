/*
 * Builds a ragdoll at run time over the rig that the skin change brings, then passes the body
 * between animation and physics. SkinChanged starts SetupRagdoll, which waits for the ragdoll and
 * then fills the hips references that the later steps read. The end of a flight starts Sit or
 * SitWell, and both finish in BlendToPin. These coroutines share _ragdoll, _animator and
 * _hipsPuppetRigidbody, while _isComplete keeps a second end of the flight from starting another
 * one.
 */
#include "duels/EnemyPunchFinishObstacle.h"

#include <map>

#include "duels/BarrierFinish.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/RagdollBones.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Wait.h"
#include "runner/StateAssGrow.h"

namespace {

using Engine::RagdollBone;

// The ragdoll's bones: by the rig index's named bones, the rest by object name.
Engine::RagdollBones BonesOf(CharacterRigBonesReference& rig) {
    Engine::RagdollBones bones;
    bones.Set(RagdollBone::Root, rig.GetBoneTransform(CharacterBone::Root));
    bones.Set(RagdollBone::Hips, rig.GetBoneTransform(CharacterBone::Hips));
    bones.Set(RagdollBone::LeftUpperLeg, rig.GetBoneTransform(CharacterBone::UpLeg_L));
    bones.Set(RagdollBone::RightUpperLeg, rig.GetBoneTransform(CharacterBone::UpLeg_R));
    // Spine and Chest both resolve to "Spine1", so the two ragdoll bones get the same transform.
    // The map is keyed by ragdoll bone, which allows an object name to appear twice.
    const std::map<RagdollBone, const char*> named = {{RagdollBone::Spine, "Spine1"},
                                                      {RagdollBone::Chest, "Spine1"},
                                                      {RagdollBone::Head, "Head"},
                                                      {RagdollBone::LeftLowerLeg, "Leg_L"},
                                                      {RagdollBone::LeftFoot, "Foot_L"},
                                                      {RagdollBone::RightLowerLeg, "Leg_R"},
                                                      {RagdollBone::RightFoot, "Foot_R"},
                                                      {RagdollBone::LeftUpperArm, "Arm_L"},
                                                      {RagdollBone::LeftLowerArm, "ForeArm_L"},
                                                      {RagdollBone::LeftHand, "Hand_L"},
                                                      {RagdollBone::RightUpperArm, "Arm_R"},
                                                      {RagdollBone::RightLowerArm, "ForeArm_R"},
                                                      {RagdollBone::RightHand, "Hand_R"}};
    for (const auto& [bone, name] : named) bones.Set(bone, rig.GetAnyTransform(name));
    return bones;
}

// Does nothing when the ragdoll has no muscle for the bone or the muscle has no body, so the setup
// goes on without that sphere. Each call adds a further collider, so it should run once per leg
// and ragdoll.
void AddLegCollider(const Engine::Ragdoll& ragdoll, RagdollBone bone, Engine::Vector3 center, float radius) {
    const Engine::RagdollMuscle* muscle = ragdoll.GetMuscle(bone);
    if (!muscle || !muscle->body) return;
    auto& sphere = muscle->body->GetGameObject().AddComponent<Engine::SphereCollider>();
    sphere.SetCenter(center);
    sphere.SetRadius(radius);
}

// Mind the order: the third argument goes to swing 2 and the last to swing 1. The call with -60,
// 45, 85 sets low twist -60, swing 2 to 45 and swing 1 to 85.
void SetLimits(Engine::CharacterJoint& joint, float lowX, float z, float y) {
    joint.SetLowTwistLimit({lowX});
    joint.SetSwing2Limit({z});
    joint.SetSwing1Limit({y});
}

}  // namespace

void EnemyPunchFinishObstacle::SetTrigger(const char* name) {
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(name);
}

// Without an animator this has no effect, which is the case until AnimatorChanged has delivered
// one; SetupRagdoll sets the same trigger again at its end.
void EnemyPunchFinishObstacle::OnEnable() {
    SetTrigger(ARMS_WIDE_TRIGGER);
}

void EnemyPunchFinishObstacle::Start() {
    SubscribeFlight();
    if (_skinsIds.empty()) {
        Engine::Log::Warningf("{}: no skins to choose from: the finish enemy wears none",
                              GetGameObject().Name());
        return;
    }
    // The index relies on an upper bound that is never drawn: with three ids it is 0, 1 or 2. The
    // empty list has to be turned away above, as it has no index to draw.
    const std::string& id = _skinsIds[size_t(Engine::Random::Shared().Range(0, int(_skinsIds.size())))];
    if (CharacterSkinController* skins = _skinController.Get())
        skins->SetSkin(id, false, false, _rigScaleMultiplier, nullptr);
}

void EnemyPunchFinishObstacle::AnimatorChanged(const PlayerCharacterSkinSettings&,
                                               Engine::Animator& animator) {
    _animator = &animator;
}

void EnemyPunchFinishObstacle::SkinChanged() {
    if (AssGrow2* grow = _assGrow.Get()) grow->Switch(4.0f, ::StateAssGrow::None);
    CharacterRigBonesReference* rig = _rigBones.Get();
    if (!rig || !rig->GetRigTransform()) return;
    StartCoroutine(SetupRagdoll(rig->GetRigTransform()));
}

// The rig comes as a Ref held by the coroutine, so that after the first wait it can still be
// tested, in case the rig went away in the meantime.
Engine::Routine EnemyPunchFinishObstacle::SetupRagdoll(Engine::Ref<Engine::Transform> rig) {
    // Off until the ragdoll is ready, so that the animation does not pose the bones while the
    // bodies are built over them.
    if (Engine::Animator* animator = _animator.Get()) animator->SetEnabled(false);
    co_await Engine::NextFrame();
    CharacterRigBonesReference* bones = _rigBones.Get();
    if (!rig || !bones) co_return;
    Engine::Ragdoll* ragdoll = Engine::Ragdoll::Create(rig->GetGameObject(), BonesOf(*bones),
                                                       {RAGDOLL_WEIGHT, _enemyLayer, _ragdollLayer});
    if (!ragdoll) co_return;
    _ragdoll = ragdoll;
    if (Engine::GameObject* root = ragdoll->RagdollRoot())
        root->GetTransform().SetParent(&GetTransform(), true);
    Engine::Ref<Engine::Ragdoll> built = ragdoll;
    // A ragdoll that is gone also ends the wait; otherwise the coroutine would wait for a
    // readiness that can no longer come. The test after the wait tells the two outcomes apart.
    auto ready = [built] { return !built || built->IsReady(); };
    co_await Engine::WaitUntil(ready);
    if (!built) co_return;

    CollectPuppetBodies();
    for (auto& body : _puppetRigidbody)
        if (Engine::Rigidbody* b = body.Get()) b->GetGameObject().SetTag(ENEMY_TAG);
    if (Engine::Transform* lookAt = _lookAtTransform.Get()) lookAt->SetParent(rig.Get(), true);
    // Two hips are kept: the bone of the animated rig here, and below it the physics body of the
    // ragdoll, which Sit reads and moves.
    _hipsPlayerTransform = bones->GetBoneTransform(CharacterBone::Hips);
    if (const Engine::RagdollMuscle* hips = built->GetMuscle(RagdollBone::Hips))
        _hipsPuppetRigidbody = hips->body;
    built->SetMode(Engine::RagdollMode::Kinematic);
    // The centres of the two legs mirror each other: x and z both change sign, y stays 0.
    AddLegCollider(*built, RagdollBone::LeftUpperLeg, Engine::Vector3(-0.03f, 0.0f, 0.06f),
                   LEG_COLLIDER_RADIUS);
    AddLegCollider(*built, RagdollBone::RightUpperLeg, Engine::Vector3(0.03f, 0.0f, -0.06f),
                   LEG_COLLIDER_RADIUS);
    if (Engine::Animator* animator = _animator.Get()) animator->SetEnabled(true);
    SetTrigger(ARMS_WIDE_TRIGGER);
}

void EnemyPunchFinishObstacle::OnPunched() {
    // The rig renders even when its bounds leave the view.
    if (CharacterRigBonesReference* rig = _rigBones.Get())
        if (Engine::Transform* root = rig->GetRigTransform())
            for (auto* renderer :
                 root->GetGameObject().GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true))
                renderer->SetUpdateWhenOffscreen(true);
}

void EnemyPunchFinishObstacle::OnTriggerEnter(Engine::Collider& other) {
    // The search goes up the hierarchy, so a collider on a child object of the wall counts as the
    // wall.
    if (!other.GetComponentInParent<BarrierFinish>()) return;
    if (JumpCurveLogic* jump = _girlJump.Get()) jump->StopJumpWell();
}

void EnemyPunchFinishObstacle::Landed() {
    // SetupRagdoll hung the look-at point on the rig; it returns to the enemy itself before its
    // height is set.
    if (Engine::Transform* lookAt = _lookAtTransform.Get()) lookAt->SetParent(&GetTransform(), true);
    LookAtToHipsHeight();
    // The flag is read before it is set, so whichever of Landed and StoppedByWall comes first
    // starts its coroutine, and a later call only places the look-at point.
    if (!_isComplete) StartCoroutine(Sit());
    _isComplete = true;
}

void EnemyPunchFinishObstacle::StoppedByWall() {
    if (Engine::Transform* lookAt = _lookAtTransform.Get()) lookAt->SetParent(&GetTransform(), true);
    LookAtToHipsHeight();
    if (!_isComplete) StartCoroutine(SitWell());
    _isComplete = true;
}

// Lies limp for SIT_DELAY, moves the enemy to where the hips came to rest, then restores the
// strength and blends into the sitting animation. The move has to precede the blend, which draws
// the body to the animated rig; otherwise the enemy would sit down away from where it lies.
Engine::Routine EnemyPunchFinishObstacle::Sit() {
    if (Engine::Animator* animator = _animator.Get()) animator->SetEnabled(true);
    if (Engine::Ragdoll* ragdoll = _ragdoll.Get()) {
        // Kinematic bodies follow the animation, so the ragdoll has to be Active for the Dead
        // state to let it fall.
        ragdoll->SetMode(Engine::RagdollMode::Active);
        ragdoll->SetState(Engine::RagdollState::Dead);
    }
    // One upper leg (by chance) gets tight limits for the fall.
    Engine::Ref<Engine::CharacterJoint> leg;
    if (Engine::Rigidbody* hips = _hipsPuppetRigidbody.Get()) {
        Engine::Transform& t = hips->GetTransform();
        const int pick = Engine::Random::Shared().Range(0, 2);
        // With a single child and a pick of 1, leg stays empty, and both changes of the limits are
        // skipped.
        if (t.ChildCount() > pick)
            leg = t.GetChild(pick)->GetGameObject().GetComponent<Engine::CharacterJoint>();
        if (Engine::CharacterJoint* joint = leg.Get()) SetLimits(*joint, -10.0f, 10.0f, 10.0f);
    }
    co_await Engine::WaitForSeconds(SIT_DELAY);

    if (JumpCurveLogic* jump = _girlJump.Get()) jump->SetEnabled(false);
    if (Engine::Rigidbody* hips = _hipsPuppetRigidbody.Get()) {
        // The hips and the look-at point can hang below this transform and be carried along when
        // it moves, so their positions are read first and written back afterwards. Only x and z
        // are taken over: hips at (3, 0.4, 20) and an enemy at (1, 0, 18) put the enemy at (3, 0,
        // 20), not up at hip height.
        const Engine::Vector3 at = hips->Position();
        Engine::Transform* lookAt = _lookAtTransform.Get();
        const Engine::Vector3 lookAtWas = lookAt ? lookAt->Position() : Engine::Vector3::Zero();
        const Engine::Vector3 own = GetTransform().Position();
        GetTransform().SetPosition(Engine::Vector3(at.x, own.y, at.z));
        hips->GetTransform().SetPosition(at);
        hips->SetPosition(at);
        if (lookAt) lookAt->SetPosition(lookAtWas);
    }
    co_await Engine::NextFrame();

    if (Engine::Ragdoll* ragdoll = _ragdoll.Get()) {
        // Mapping 1 and pin 0 are also what BlendToPin(0, 1) sets in its first step, so the blend
        // starts without a jump.
        ragdoll->SetMuscleWeight(1.0f);
        ragdoll->SetState(Engine::RagdollState::Alive);
        ragdoll->SetMappingWeight(1.0f);
        ragdoll->SetPinWeight(0.0f);
    }
    if (Engine::CharacterJoint* joint = leg.Get()) SetLimits(*joint, -60.0f, 45.0f, 85.0f);
    SetTrigger(SIT_TRIGGER);
    co_await BlendToPin(0.0f, 1.0f);
}

// Unlike Sit, this neither sets the ragdoll to Dead nor moves the enemy: the pin holds the body
// near its animated pose during the delay, and the leg limits stay as they are.
Engine::Routine EnemyPunchFinishObstacle::SitWell() {
    if (Engine::Animator* animator = _animator.Get()) animator->SetEnabled(true);
    if (Engine::Ragdoll* ragdoll = _ragdoll.Get()) {
        ragdoll->SetMode(Engine::RagdollMode::Active);
        ragdoll->SetMuscleWeight(1.0f);
        ragdoll->SetMappingWeight(1.0f);
        ragdoll->SetPinWeight(0.75f);
    }
    co_await Engine::WaitForSeconds(SIT_DELAY);
    SetTrigger(SIT_TRIGGER);
    co_await BlendToPin(0.5f, 1.0f);
}

// Mapping falls from 1 to 0 while the pin goes linearly from pinFrom to pinTo. Halfway, at 0.25 s
// of the 0.5 s, mapping is 0.5, and a pin going from 0.5 to 1 stands at 0.75.
Engine::Routine EnemyPunchFinishObstacle::BlendToPin(float pinFrom, float pinTo) {
    float elapsed = 0.0f;
    while (elapsed < SIT_BLEND) {
        const float a = elapsed / SIT_BLEND;
        if (Engine::Ragdoll* ragdoll = _ragdoll.Get()) {
            ragdoll->SetMappingWeight(1.0f - a);
            ragdoll->SetPinWeight(pinFrom + (pinTo - pinFrom) * a);
        }
        co_await Engine::NextFrame();
        elapsed += Engine::Time::DeltaTime();
    }
    // The last step in the loop has a below 1, so the end values are written outright.
    if (Engine::Ragdoll* ragdoll = _ragdoll.Get()) {
        ragdoll->SetMappingWeight(0.0f);
        ragdoll->SetPinWeight(pinTo);
    }
}
