#pragma once
// What the two finish enemies share (EnemyPunchFinishObstacle and the older
// EnemyFinishObstacle): the punch, the flight and what follows the landing.
//
// Impact (the IEnemy contact) answers nothing, so the character's routing
// ends there; the first one punches: the enemy camera goes on, the size bonus
// is drawn (a random float in the CoeffAssFinishLevel row of the push-force
// level, the row clamped to the table; 0 without rows, warned once), and
// PUNCH_DELAY seconds later the punch effect and haptic play,
// GameEvents.OnFinishTapStop is raised, the animator gets the flight trigger,
// and the flight starts forward with length, duration and height from the
// three curves at x = the character's health + bonus, clamped to [MinXp,
// MaxXP + LENGHT_UP_MAX]. The landing plays the hit effect on the ground under
// the camera target and the landing haptic; a wall stop plays neither. Once
// complete, every ragdoll body is slowed to MAX_BODY_SPEED and the camera
// target follows the hips.
#include <memory>
#include <vector>

#include "core/settings/SettingsAssetRef.h"
#include "core/settings/VibrationConfig.h"
#include "duels/JumpCurveLogic.h"
#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "runner/obstacles/IEnemy.h"

class PlayerHandler;

class FinishEnemy : public Engine::Behaviour, public IEnemy {
public:
    static constexpr int LENGHT_UP_MAX = 400;
    static constexpr float PUNCH_DELAY = 0.12f;
    static constexpr float MAX_BODY_SPEED = 15.0f;
    static constexpr const char* PUNCH_TIMER = "FinishEnemy.Punch";

    // The CoeffAssFinishLevel row of a push-force level: min(level - 1, rows - 1), not below 0.
    static int BonusRow(int pushForceLevel, int rows);
    // The flight's input: health + bonus clamped to [minXp, maxXp + LENGHT_UP_MAX].
    static float FlightInput(float health, float bonus, float minXp, float maxXp);
    // Slows a body faster than `maxSpeed` to it, keeping its direction.
    static void ClampSpeed(Engine::Rigidbody& body, float maxSpeed);

    std::shared_ptr<EnemyFightByPlayer> Impact(PlayerHandler& player) override;

    Engine::Rigidbody* HipsPuppetRigidbody() const { return _hipsPuppetRigidbody.Get(); }
    Engine::Ragdoll* GetRagdoll() const { return _ragdoll.Get(); }
    bool IsPunch() const { return _isPunch; }
    bool IsComplete() const { return _isComplete; }
    JumpCurveLogic* GirlJump() const { return _girlJump.Get(); }

    // Set in the template.
    Engine::AnimationCurve _animatorCurve;
    Engine::AnimationCurve _animatorDurationCurve;
    Engine::AnimationCurve _animatorHeightCurve;
    Engine::Ref<Engine::GameObject> _enemyCamera;
    Engine::Ref<Engine::Transform> _lookAtTransform;
    float _forceForwrd = 20.0f;
    Engine::Ref<Engine::ParticleSystem> _particleSystemPunch;
    SettingsAssetRef<VibrationConfig> vibrationConfigComplete;
    SettingsAssetRef<VibrationConfig> vibrationConfigPunch;

    void Update() override;
    void OnDestroy() override;

protected:
    // The animator trigger of the flight.
    virtual const char* FlyTrigger() const = 0;
    // Just before the punch (the camera is on).
    virtual void OnPunched() {}
    // The flight landed, or a wall stopped it.
    virtual void Landed() = 0;
    virtual void StoppedByWall() = 0;
    virtual Engine::Animator* CurrentAnimator() const = 0;

    // Subscribes the landing and the wall stop to the flight.
    void SubscribeFlight();
    // The ragdoll's bodies (every body under its root).
    void CollectPuppetBodies();
    // The camera target's height becomes the hips body's.
    void LookAtToHipsHeight();

    Engine::Ref<JumpCurveLogic> _girlJump;
    Engine::Ref<Engine::Ragdoll> _ragdoll;
    Engine::Ref<Engine::Transform> _hipsPlayerTransform;
    Engine::Ref<Engine::Rigidbody> _hipsPuppetRigidbody;
    bool _isComplete = false;
    std::vector<Engine::Ref<Engine::Rigidbody>> _puppetRigidbody;
    bool _isPunch = false;
    Engine::Subscriptions _flightSubscriptions;

private:
    void Fly(Engine::Ref<PlayerHandler> player, float bonus);
    void OnJumpComplete();
    void OnJumpCompleteWell();
};
