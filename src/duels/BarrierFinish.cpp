/*
 * Turns the first touch by a jointed body part into one burst of feedback. The flag is raised
 * before the effects run, so the other limbs of the same ragdoll return at the first check.
 */
#include "duels/BarrierFinish.h"

#include "core/flow/GameEvents.h"
#include "engine/camera/CameraShake.h"
#include "engine/core/Trace.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/scene/GameObject.h"
#include "runner/obstacles/HitWallEffect.h"

void BarrierFinish::OnCollisionEnter(const Engine::Collision& collision) {
    if (_isActive) return;
    Engine::Collider* limb = collision.GetCollider();
    // A body without a joint leaves the flag down, so a limb that comes later still sets the wall
    // off.
    if (!limb || !limb->GetGameObject().GetComponent<Engine::Joint>()) return;
    _isActive = true;
    HitWallEffect::Play(limb->GetTransform().Position(), Engine::Quaternion::Identity());
    if (VibrationConfig* config = _vibrationConfigComplete.Get()) config->Vibrate();
    Engine::CameraShake::ShakeMain(SHAKE_INTENSITY, SHAKE_SECONDS);
    Engine::Trace::Write("finish", {{"event", "wall"}, {"object", GetGameObject().Name()}});
    GameEvents::OnNotification.Invoke();
}
