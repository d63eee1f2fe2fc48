/*
 * Settles a fight on its first contact and plays it out through timers. Impact picks side and
 * winner, schedules the trigger and the effect, and returns the outcome for the caller to act on.
 * PlayHit runs later, so it takes the player from `_playerHandler` and copes with its being gone.
 */
#include "runner/obstacles/GirlAssFight.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Trace.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Timers.h"
#include "runner/PlayerHandler.h"
#include "runner/obstacles/EnemyFightByPlayer.h"

// `!=` swaps the sides for a mirrored rig: Left gives PunchLeft when `mirrored` is false and
// PunchRight when it is true.
AnimationState GirlAssFight::TriggerCharacterLoses(::TypeFightAss side, bool mirrored) {
    return (side == ::TypeFightAss::Left) != mirrored ? AnimationState::PunchLeft
                                                      : AnimationState::PunchRight;
}

AnimationState GirlAssFight::TriggerCharacterWins(::TypeFightAss side, bool mirrored) {
    return (side == ::TypeFightAss::Left) != mirrored ? AnimationState::HitLeft : AnimationState::HitRight;
}

std::shared_ptr<EnemyFightByPlayer> GirlAssFight::Impact(PlayerHandler& player) {
    // Set before the early return, so a later contact after a lost fight reports Passed and not
    // the old Killed; its caller gets null.
    _contactResult = ContactResult::Passed;
    if (_isImpact) return nullptr;
    _playerHandler = &player;
    const Engine::Vector3 character = player.GetTransform().Position();
    const Engine::Vector3 rival = GetTransform().Position();
    _typeFight = character.x > rival.x ? ::TypeFightAss::Left : ::TypeFightAss::Right;

    auto fight = std::make_shared<EnemyFightByPlayer>();
    fight->TypeFightAss = _typeFight;
    const bool mirrored = MirroredTriggers();
    // Reaching the minimum wins: against 10, a health of 9.9 loses and 10 wins.
    if (player.GetWeight() < float(_minAssSize)) {
        SetTrigger(TriggerCharacterLoses(_typeFight, mirrored));
        fight->IsDeath = true;
        After("GirlAssFight.Hit", DURATION_FX_LOSE, [this] { PlayHit(); });
    } else {
        const AnimationState hit = TriggerCharacterWins(_typeFight, mirrored);
        // `hit` is copied into the timer because the local is gone when it fires. With the default
        // delay of 0.15 the animation starts after the effect, which comes at 0.08.
        After("GirlAssFight.Anim", _durationPlayAnim, [this, hit] { SetTrigger(hit); });
        fight->IsDeath = false;
        After("GirlAssFight.Hit", DURATION_FX_WIN, [this] { PlayHit(); });
    }
    fight->DirectionPlayer = (rival - character).Normalized();
    _isImpact = true;
    _contactResult = fight->IsDeath ? ContactResult::Killed : ContactResult::Passed;
    Engine::Trace::Write("rival", {{"event", "fight"},
                                   {"object", GetGameObject().Name()},
                                   {"side", Engine::EnumValueName(_typeFight)},
                                   {"winner", fight->IsDeath ? "rival" : "character"}});
    return fight;
}

void GirlAssFight::After(const char* name, float seconds, std::function<void()> action) {
    Engine::TimerOptions options;
    options.name = name;
    options.scene = GetGameObject().GetScene();
    options.owner = this;  // the timer ends with the rival
    Engine::Timers::After(seconds, std::move(action), std::move(options));
}

void GirlAssFight::SetTrigger(AnimationState trigger) {
    if (Engine::Animator* animator = FightAnimator()) animator->SetTrigger(Engine::EnumValueName(trigger));
}

void GirlAssFight::PlayHit() {
    PlayerHandler* player = _playerHandler.Get();
    if (player && _fxFight.RuntimeKeyIsValid()) {
        Engine::Transform* hips =
            player->RigBones() ? player->RigBones()->GetBoneTransform(CharacterBone::Hips) : nullptr;
        const Engine::Vector3 at = hips ? hips->Position() : player->GetTransform().Position();
        if (Engine::GameObject* fx = Engine::Instantiate(_fxFight.Address(), at, GetTransform().Rotation()))
            if (auto* particles = fx->GetComponentInChildren<Engine::ParticleSystem>(true)) {
                // Clearing first drops particles that may already be out, so the burst starts from
                // nothing.
                particles->Clear();
                particles->Play();
            }
    }
    // Kept outside the effect's conditions, so the haptic plays even without a player or an
    // effect.
    if (VibrationConfig* vibration = _virationGirl.Get()) vibration->Vibrate();
}
