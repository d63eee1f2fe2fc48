#include "effects/SimpleAnimation.h"

void SimpleAnimation::EnableGirl() {
    if (_currentLastAnimation == AnimationState::None || !_animator) return;
    _animator->SetTrigger(_currentLastAnimation == AnimationState::StrafeRight ? "StrafeRight"
                                                                               : "StrafeLeft");
}

void SimpleAnimation::Strafe() {
    _currentLastAnimation = _isStrafeRight ? AnimationState::StrafeRight : AnimationState::StrafeLeft;
    if (_animator) _animator->SetTrigger(_isStrafeRight ? "StrafeRight" : "StrafeLeft");
}
