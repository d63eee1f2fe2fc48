/*
 * Kills on the first contact and then latches. Impact sets the death flag, further contacts report
 * Passed without effects, and Deactivation clears the flag so that the next contact kills again.
 */
#include "runner/obstacles/DeadlyObstacle.h"

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "runner/PlayerHandler.h"
#include "runner/obstacles/BeamFall.h"
#include "runner/skins/CharacterBone.h"

void DeadlyObstacle::Impact(int, PlayerHandler& player) {
    if (IsDeath()) {
        SetContactResult(ContactResult::Passed);
        return;
    }
    if (Engine::ParticleSystem* fx = splashFX.Get()) {
        fx->Play();
        Engine::Transform* hips =
            player.RigBones() ? player.RigBones()->GetBoneTransform(CharacterBone::Hips) : nullptr;
        // Falls back to the character's root when there is no rig or no hips bone.
        Engine::Vector3 at = hips ? hips->Position() : player.GetTransform().Position();
        // Hips at height 1.0 put the splash at 2.5 during such a fall.
        if (::BeamFall* fall = player.GetBeamFall(); fall && fall->IsRotate()) at.y += ROTATE_FALL_RAISE;
        fx->GetTransform().SetPosition(at);
    }
    if (VibrationConfig* vibration = _vibrationConfig.Get()) vibration->Vibrate();
    SetIsDeath(true);
    SetContactResult(ContactResult::Killed);
}

void DeadlyObstacle::OnCollisionEnter(const Engine::Collision& collision) {
    // The body's object comes first, since the collider that was hit may sit on a child without
    // the tag.
    Engine::GameObject* other =
        collision.GetRigidbody() ? &collision.GetRigidbody()->GetGameObject() : collision.GetGameObject();
    if (other && other->CompareTag("Barrier")) Engine::Object::Destroy(other);
}
