/*
 * Carries the shared course of a finish enemy from the punch to the rest. Impact accepts the first
 * contact and sets a timer, Fly starts the jump, and the jump's two events lead to Landed or
 * StoppedByWall in the derived class. The derived class has to call SubscribeFlight, or neither
 * ending is reported. Update acts only while _isComplete is set, which the base class just reads.
 */
#include "duels/FinishEnemy.h"

#include <algorithm>

#include "core/flow/GameEvents.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameSettingsManager.h"
#include "core/saves/Saves.h"
#include "core/settings/GameSettings.h"
#include "core/settings/PlayerSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Timers.h"
#include "runner/PlayerHandler.h"
#include "runner/obstacles/HitWallEffect.h"

using Modules::Saves::Saves;

int FinishEnemy::BonusRow(int pushForceLevel, int rows) {
    // Level 1 uses row 0, and level 12 with 10 rows uses row 9. Level 0 and an empty table also
    // give 0, so the caller must check that there are rows.
    return std::max(0, std::min(pushForceLevel - 1, rows - 1));
}

float FinishEnemy::FlightInput(float health, float bonus, float minXp, float maxXp) {
    // The inner max keeps the upper bound from falling below minXp, since std::clamp is undefined
    // for crossed bounds. With bounds 10 and 200, 100 + 50 stays 150, while 900 is cut to 600.
    return std::clamp(health + bonus, minXp, std::max(minXp, maxXp + float(LENGHT_UP_MAX)));
}

void FinishEnemy::ClampSpeed(Engine::Rigidbody& body, float maxSpeed) {
    const Engine::Vector3 v = body.Velocity();
    const float speed = v.Magnitude();
    // A speed of 30 with a limit of 15 scales the velocity by 0.5. A body at rest never reaches
    // the division.
    if (speed > maxSpeed) body.SetVelocity(v * (maxSpeed / speed));
}

std::shared_ptr<EnemyFightByPlayer> FinishEnemy::Impact(PlayerHandler& player) {
    if (_isPunch) return nullptr;
    // Set before OnPunched and the delay, so further contacts cannot start a second flight.
    _isPunch = true;
    OnPunched();
    if (Engine::GameObject* camera = _enemyCamera.Get()) camera->SetActive(true);

    float bonus = 0.0f;
    auto* manager = JolvoManager::GameSettingsManager::Instance();
    const GameSettings* settings = manager ? manager->GameSettings() : nullptr;
    const auto* rows = settings ? &settings->CoeffAssFinishLevel() : nullptr;
    if (rows && !rows->empty()) {
        // The row's x and y are the ends of the random range; the check for an empty table makes
        // the index valid.
        const Engine::Vector2 row =
            (*rows)[size_t(BonusRow(Saves::LevelUpgradePushForce().Value(), int(rows->size())))];
        bonus = Engine::Random::Shared().Range(row.x, row.y);
    } else {
        // Static, so the warning is given once for all finish enemies together.
        static bool warned = false;
        if (!warned)
            Engine::Log::Warning("FinishEnemy: GameSettings.CoeffAssFinishLevel is empty: no size bonus");
        warned = true;
    }

    Engine::TimerOptions options;
    options.name = PUNCH_TIMER;
    options.scene = GetGameObject().GetScene();
    options.owner = this;
    // The bonus is fixed at contact, but the character is held by a Ref, because it may be gone
    // when the delay ends.
    Engine::Timers::After(
        PUNCH_DELAY, [this, who = Engine::Ref<PlayerHandler>(&player), bonus] { Fly(who, bonus); },
        std::move(options));
    return nullptr;
}

void FinishEnemy::Fly(Engine::Ref<PlayerHandler> player, float bonus) {
    if (Engine::ParticleSystem* fx = _particleSystemPunch.Get()) {
        fx->GetGameObject().SetActive(true);
        fx->Play();
    }
    if (VibrationConfig* config = vibrationConfigPunch.Get()) config->Vibrate();
    // A handler of the event below may destroy this enemy, so the Ref is tested before any member
    // is used again.
    Engine::Ref<FinishEnemy> self = this;
    GameEvents::OnFinishTapStop.Invoke();
    if (!self) return;
    if (Engine::Animator* animator = CurrentAnimator()) animator->SetTrigger(FlyTrigger());

    // Default settings supply the limits when no manager or no player settings exist.
    const Jolvek::PlayerSettings fallback;
    const Jolvek::PlayerSettings* playerSettings = nullptr;
    if (auto* manager = JolvoManager::GameManager::Instance()) playerSettings = manager->PlayerSettings();
    if (!playerSettings) playerSettings = &fallback;
    // Health is read now, not at contact; without a character only the bonus counts, and
    // FlightInput still lifts it to MinXp.
    const float health = player ? player->GetWeight() : 0.0f;
    const float x =
        FlightInput(health, bonus, float(playerSettings->MinXp()), float(playerSettings->MaxXP()));
    // All three curves are read at the same x, so length, duration and height belong to one
    // flight.
    const float length = _animatorCurve.Evaluate(x);
    const float duration = _animatorDurationCurve.Evaluate(x);
    const float height = _animatorHeightCurve.Evaluate(x);
    Engine::Trace::Write("finish", {{"event", "punch"},
                                    {"object", GetGameObject().Name()},
                                    {"health", health},
                                    {"bonus", bonus},
                                    {"length", length},
                                    {"duration", duration},
                                    {"height", height}});
    if (JumpCurveLogic* jump = _girlJump.Get()) {
        jump->SetDuration(duration);
        jump->Jump(Engine::Vector3(0.0f, 0.0f, 1.0f), length, height, duration);
    }
}

void FinishEnemy::SubscribeFlight() {
    // Cleared first, so calling this again does not make the landing run twice.
    _flightSubscriptions.Clear();
    if (JumpCurveLogic* jump = _girlJump.Get()) {
        _flightSubscriptions += jump->OnJumpComplete.Subscribe([this] { OnJumpComplete(); });
        _flightSubscriptions += jump->OnJumpCompleteWell.Subscribe([this] { OnJumpCompleteWell(); });
    }
}

void FinishEnemy::OnJumpComplete() {
    if (Engine::Transform* lookAt = _lookAtTransform.Get()) {
        const Engine::Vector3 at = lookAt->Position();
        // The effect takes x and z from the camera target but sits at height 0.
        HitWallEffect::Play(Engine::Vector3(at.x, 0.0f, at.z), Engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    }
    if (VibrationConfig* config = vibrationConfigComplete.Get()) config->Vibrate();
    Engine::Trace::Write("finish", {{"event", "landed"}, {"object", GetGameObject().Name()}});
    Landed();
}

void FinishEnemy::OnJumpCompleteWell() {
    Engine::Trace::Write("finish", {{"event", "stopped"}, {"object", GetGameObject().Name()}});
    StoppedByWall();
}

void FinishEnemy::CollectPuppetBodies() {
    // The list is rebuilt on each call; without a ragdoll root it stays empty and Update has no
    // bodies to slow.
    _puppetRigidbody.clear();
    Engine::Ragdoll* ragdoll = _ragdoll.Get();
    Engine::GameObject* root = ragdoll ? ragdoll->RagdollRoot() : nullptr;
    if (!root) return;
    for (auto* body : root->GetComponentsInChildren<Engine::Rigidbody>(true))
        _puppetRigidbody.emplace_back(body);
}

void FinishEnemy::LookAtToHipsHeight() {
    Engine::Transform* lookAt = _lookAtTransform.Get();
    Engine::Rigidbody* hips = _hipsPuppetRigidbody.Get();
    if (!lookAt || !hips) return;
    Engine::Vector3 at = lookAt->Position();
    // Only the height changes; x and z stay where they were.
    at.y = hips->Position().y;
    lookAt->SetPosition(at);
}

void FinishEnemy::Update() {
    if (!_isComplete) return;
    // Repeated every frame, since physics can speed the bodies up again after a single cut.
    for (auto& body : _puppetRigidbody)
        if (Engine::Rigidbody* b = body.Get()) ClampSpeed(*b, MAX_BODY_SPEED);
    Engine::Transform* lookAt = _lookAtTransform.Get();
    Engine::Transform* hipsBone = _hipsPlayerTransform.Get();
    Engine::Rigidbody* hips = _hipsPuppetRigidbody.Get();
    if (lookAt && hipsBone && hips) {
        const Engine::Vector3 bone = hipsBone->Position();
        // The position is mixed: x and z come from the hips bone, the height from the ragdoll's
        // hips body.
        lookAt->SetPosition(Engine::Vector3(bone.x, hips->Position().y, bone.z));
    }
}

void FinishEnemy::OnDestroy() {
    // The flight handlers capture this and must not outlive it.
    _flightSubscriptions.Clear();
}
