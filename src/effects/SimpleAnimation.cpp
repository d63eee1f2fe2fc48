#include "effects/SimpleAnimation.h"

void SimpleAnimation::EnableGirl() {
    if (_currentLastAnimation == AnimationState::None || !_animator) return;
    _animator->SetTrigger(_currentLastAnimation == AnimationState::StrafeRight ? "StrafeRight"
                                                                               : "StrafeLeft");
}
