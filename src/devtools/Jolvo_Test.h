#pragma once
// A keyboard test of the slap exchange: each press of A lets the fighter whose
// turn it is (id against the press count) punch, with the hit kind cycling
// 0, 1, 2; the punch's animation event makes the enemy take that hit.
#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class Jolvo_Test : public Engine::Behaviour {
public:
    int id = 0;
    Engine::Ref<Engine::Animator> thisAnimator;
    Engine::Ref<Engine::Animator> enemyAnimator;
    int n = 0;
    int k = -1;

    void Update() override;
    // Animation-event hook of the punch.
    void Punch();
};
