/*
 * Overrides the animated pose of two bones while a fall is on. The event handlers and FallDown
 * only set flags and capture starting angles; LateUpdate then writes the bones each frame from
 * those values. Roll and pitch share one angle, rotateFall, and one ramp.
 */
#include "runner/obstacles/BeamFall.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "runner/obstacles/BeamFallEvents.h"

Engine::Transform* BeamFall::Bone(CharacterBone bone) const {
    CharacterRigBonesReference* rig = _rigBones.Get();
    return rig ? rig->GetBoneTransform(bone) : nullptr;
}

void BeamFall::RigChanged(const PlayerCharacterSkinSettings& skin, Engine::Transform& rig) {
    (void)skin;
    auto& events = rig.GetGameObject().AddComponent<BeamFallEvents>();
    // The subscriptions to the previous rig are dropped first, so only the newest rig can start a
    // fall.
    _events.Clear();
    _events += events.FallTriggered.Subscribe([this] { Fall(); });
    _events += events.RotateTriggered.Subscribe([this] { Rotate(); });
}

void BeamFall::Fall() {
    isFall = true;
    if (Engine::Transform* root = Bone(CharacterBone::Root)) rootRotationStart = root->Rotation();
}

void BeamFall::FallDown() {
    isFallDown = true;
    if (Engine::Transform* root = Bone(CharacterBone::Root)) rootRotationStart = root->Rotation();
}

void BeamFall::Rotate() {
    // Starting from the current hip angle keeps the roll from jumping on its first frame.
    if (Engine::Transform* hips = Bone(CharacterBone::Hips)) rotateFall = hips->LocalEulerAngles().z;
    isRotate = true;
    if (Engine::Transform* root = Bone(CharacterBone::Root))
        dir = Engine::Vector3::Dot(root->Up(), Engine::Vector3::Right()) >= 0.0f ? -1.0f : 1.0f;
}

void BeamFall::Ramp(float topSpeed, float deltaTime) {
    if (t >= 1.0f) return;
    t += 2.0f * deltaTime;
    // A half cosine eases the speed in: at t = 0.5 the cosine is about 0, which gives half of
    // topSpeed, or 180 for the roll. Once t has reached 1, vel keeps its last value.
    vel = (1.0f - (Engine::Mathf::Cos(t * 3.14f) * 0.5f + 0.5f)) * topSpeed;
}

void BeamFall::LateUpdate() {
    const float dt = Engine::Time::DeltaTime();
    if (isFall)
        if (Engine::Transform* root = Bone(CharacterBone::Root)) root->SetRotation(rootRotationStart);
    if (isRotate) {
        Ramp(ROLL_SPEED, dt);
        rotateFall += dt * vel * dir;
        if (Engine::Transform* hips = Bone(CharacterBone::Hips)) {
            Engine::Vector3 e = hips->LocalEulerAngles();
            hips->SetLocalEulerAngles(Engine::Vector3(e.x, e.y, rotateFall));
        }
    }
    if (isFallDown) {
        Ramp(PITCH_SPEED, dt);
        rotateFall += dt * vel;
        if (Engine::Transform* hips = Bone(CharacterBone::Hips)) {
            Engine::Vector3 e = hips->LocalEulerAngles();
            hips->SetLocalEulerAngles(Engine::Vector3(rotateFall, e.y, e.z));
        }
    }
}
