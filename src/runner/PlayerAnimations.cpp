/*
 * Turns states and parameters into animator calls by passing each enum value's name to whichever
 * animator GetAnimator finds at that moment. Nothing is queued, so a call made without a
 * controller is not replayed once one arrives. The shared state is _laterAnimation: PlayAnimation
 * reads it to know which trigger to clear, PlayAnimation and PlayAnimationBool write it, and Start
 * and AnimatorChanged put it back to Idle. Timed parameter changes run as a coroutine that writes
 * one value per frame through the ordinary float setter.
 */
#include "runner/PlayerAnimations.h"

#include "core/saves/Saves.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Wait.h"

const char* PlayerAnimations::NameOf(AnimationState state) {
    return Engine::EnumValueName(state);
}

const char* PlayerAnimations::NameOf(AnimationParametrs parameter) {
    return Engine::EnumValueName(parameter);
}

std::string PlayerAnimations::AnimatorName(AnimationState state, bool oldAnimationSet) {
    std::string name = NameOf(state);
    if (!oldAnimationSet && (state == AnimationState::PunchinWall || state == AnimationState::BeamWalk ||
                             state == AnimationState::RunTreadmill))
        name += "New";
    return name;
}

Engine::Animator* PlayerAnimations::GetAnimator() const {
    // The delivered animator counts only while it has a controller. Otherwise the children are
    // searched on every call and the one found is not stored.
    if (Engine::Animator* animator = _animator.Get())
        if (animator->HasController()) return animator;
    for (auto* animator : GetGameObject().GetComponentsInChildren<Engine::Animator>(true))
        if (animator->HasController()) return animator;
    return nullptr;
}

bool PlayerAnimations::IsAnimatorReady() const {
    return GetAnimator() != nullptr;
}

void PlayerAnimations::Start() {
    _laterAnimation = AnimationState::Idle;
}

void PlayerAnimations::AnimatorChanged(const PlayerCharacterSkinSettings&, Engine::Animator& animator) {
    _animator = &animator;
    // The remembered state was sent to the previous animator, so tracking starts afresh from Idle.
    _laterAnimation = AnimationState::Idle;
}

void PlayerAnimations::PlayAnimation(AnimationState state) {
    Engine::Animator* animator = GetAnimator();
    // Leaving here keeps _laterAnimation as it was, so a state that could not be sent is not
    // remembered.
    if (!animator) return;
    const std::string name = AnimatorName(state, Modules::Saves::Saves::IsAnimationOldValue());
    // A trigger stays set until a transition consumes it, so an unused one could fire later.
    // Clearing must come before setting, or asking for the same state twice could clear the new
    // request.
    if (_laterAnimation != AnimationState::None) animator->ResetTrigger(NameOf(_laterAnimation));
    if (state != AnimationState::None) animator->SetTrigger(name);
    _laterAnimation = state;
}

void PlayerAnimations::PlayAnimationBool(AnimationState state, bool active) {
    if (Engine::Animator* animator = GetAnimator()) animator->SetBool(NameOf(state), active);
    // Unlike in PlayAnimation, the state is remembered even without an animator, and also when
    // `active` is false.
    _laterAnimation = state;
}

void PlayerAnimations::PlayAnimationCrossFade(AnimationState state) {
    // _laterAnimation is left alone, so the next PlayAnimation still clears the trigger sent
    // before the fade.
    if (Engine::Animator* animator = GetAnimator())
        animator->CrossFade(NameOf(state), CROSS_FADE_LENGTH, -1, Engine::Random::Shared().Range(0.0f, 1.0f));
}

float PlayerAnimations::GetFloatParametrs(AnimationParametrs parameter) const {
    Engine::Animator* animator = GetAnimator();
    return animator ? animator->GetFloat(NameOf(parameter)) : 0.0f;
}

void PlayerAnimations::ChangeFloatValueAnimation(AnimationParametrs parameter, float value) {
    if (Engine::Animator* animator = GetAnimator()) animator->SetFloat(NameOf(parameter), value);
}

void PlayerAnimations::ChangeIntValueAnimation(AnimationParametrs parameter, int value) {
    if (Engine::Animator* animator = GetAnimator()) animator->SetInteger(NameOf(parameter), value);
}

void PlayerAnimations::ChangeSpeedAnimation(AnimationParametrs parameter, float speed, bool isUp) {
    _speedCorutine = StartCoroutine(
        EaseParameter(parameter, GetFloatParametrs(parameter), speed, isUp ? _timeUp : _timeSmooth, 0.0f));
}

void PlayerAnimations::ChangeSpeedAnimation(AnimationParametrs parameter, float from, float to,
                                            float duration, float startTime) {
    StopCoroutine(_speedCorutine);
    _speedCorutine = StartCoroutine(EaseParameter(parameter, from, to, duration, startTime));
}

Engine::Routine PlayerAnimations::EaseParameter(AnimationParametrs parameter, float from, float to,
                                                float duration, float startTime) {
    // With from 1, to 3, duration 0.8 and startTime 0.2, the first value written is 1 + 0.25 * 2 =
    // 1.5. A startTime at or past the duration skips the loop, which also keeps a zero duration
    // out of the division.
    float t = startTime;
    while (t < duration) {
        ChangeFloatValueAnimation(parameter, from + Engine::Mathf::Clamp01(t / duration) * (to - from));
        t += Engine::Time::DeltaTime();
        co_await Engine::WaitForEndOfFrame();
    }
    // The loop ends before writing the full value, so the exact target is set here.
    ChangeFloatValueAnimation(parameter, to);
}

std::string PlayerAnimations::AnimatorClipName() const {
    Engine::Animator* animator = GetAnimator();
    if (!animator) return "";
    for (const auto& info : animator->GetCurrentAnimatorClipInfo(0))
        if (info.clip) return info.clip->Name();
    return "";
}
