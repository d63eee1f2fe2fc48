#include "runner/PlayerAnimations.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"

namespace {
const char* NameOf(AnimationState state) {
    for (const auto& [name, value] : EnumNames(AnimationState{}))
        if (value == state) return name;
    return "";
}
}  // namespace

Engine::Animator* PlayerAnimations::FindAnimator() const {
    for (auto* animator : GetGameObject().GetComponentsInChildren<Engine::Animator>(true))
        if (animator->HasController()) return animator;
    return nullptr;
}

bool PlayerAnimations::IsAnimatorReady() const {
    return FindAnimator() != nullptr;
}

void PlayerAnimations::Play(AnimationState state) {
    if (state == AnimationState::None) return;
    if (Engine::Animator* animator = FindAnimator()) animator->Play(NameOf(state));
}
