#pragma once
// A rival's strafe, performed on a game command: sets the strafe trigger of
// the current side, remembers it and flips the side of the next strafe.
// EnableGirl repeats the last strafe (the rival started or re-enabled); Reset
// flips the side (after a punch).
#include "effects/GameCommandHandler.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"
#include "runner/AnimationState.h"

class SimpleAnimation : public GameCommandHandler {
public:
    Engine::Ref<Engine::Animator> _animatorGirl;
    bool _isStrafeRight = false;
    AnimationState _currentLastAnimation = AnimationState::None;

    void PerformInteraction() override;
    void EnableGirl();
    void Reset() { _isStrafeRight = !_isStrafeRight; }
};
