#pragma once
// A rival's strafe animation: strafes to the current side, repeats the last
// strafe trigger, and flips the side of the next strafe.
#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "runner/AnimationState.h"

class SimpleAnimation : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Animator> _animator;
    AnimationState _currentLastAnimation = AnimationState::None;
    bool _isStrafeRight = false;

    // Sets the strafe trigger of the current side and remembers it.
    void Strafe();
    void EnableGirl();
    void Reset() { _isStrafeRight = !_isStrafeRight; }
};
