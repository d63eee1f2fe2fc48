/*
 * Keeps the last strafe and the side of the next, and turns them into animator triggers.
 */
#include "effects/SimpleAnimation.h"

void SimpleAnimation::EnableGirl() {
    if (_currentLastAnimation == AnimationState::None || !_animatorGirl) return;
    _animatorGirl->SetTrigger(Engine::EnumValueName(_currentLastAnimation));
}

void SimpleAnimation::PerformInteraction() {
    _currentLastAnimation = _isStrafeRight ? AnimationState::StrafeRight : AnimationState::StrafeLeft;
    if (_animatorGirl) _animatorGirl->SetTrigger(Engine::EnumValueName(_currentLastAnimation));
    // Flips even without an animator, so the alternation continues.
    _isStrafeRight = !_isStrafeRight;
}
