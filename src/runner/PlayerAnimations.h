#pragma once
// The character's animations: plays AnimationState values on the animator of
// the loaded skin. So far readiness and playing by name; parameters and
// effects come with the character's animation.
#include "engine/scene/Behaviour.h"
#include "runner/AnimationState.h"

namespace Engine {
class Animator;
}

class PlayerAnimations : public Engine::Behaviour {
public:
    // True once the skin has delivered an animation controller.
    bool IsAnimatorReady() const;
    // Plays the state of that name on the skin's animator (nothing before the skin is ready).
    void Play(AnimationState state);

private:
    Engine::Animator* FindAnimator() const;
};
