#pragma once
// Plays its animator's "Play" state on layer 0 from a random normalised time
// in [0, 1) at start, so that neighbours are out of step.
#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class PedastrianAnimated : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Animator> animator;
    void Start() override;
};
