#pragma once
// The receptionist at the desk: works at the computer from the first frame.
#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class Administration : public Engine::Behaviour {
public:
    static constexpr const char* SECRETAR_COMPUTER = "SecretarComputer";

    // Set in the scene.
    Engine::Ref<Engine::Animator> _administratorAnimator;

    void PlayIdleAnimation() {
        if (Engine::Animator* animator = _administratorAnimator.Get())
            animator->SetTrigger(SECRETAR_COMPUTER);
    }
    void Start() override { PlayIdleAnimation(); }
};
