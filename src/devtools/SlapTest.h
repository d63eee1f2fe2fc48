#pragma once
// A keyboard test of the slap duel's animations: after its first frame both
// fighters take their stance; each press of A plays one exchange, the left
// fighter punching on even exchanges and the right one on odd ones, with the
// slap particles at the hitting hand.
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

class SlapTest : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Animator> aninmLeft;
    Engine::Ref<Engine::Animator> aninmRight;
    Engine::Ref<Engine::ParticleSystem> slap_FX;
    Engine::Ref<Engine::Transform> handLeft;
    Engine::Ref<Engine::Transform> handRight;
    int hit_Num = 0;
    int n = 0;

    void Start() override;
    void Update() override;

private:
    Engine::Routine Stance();
    Engine::Routine Exchange(bool leftPunches);
    static void Trigger(const Engine::Ref<Engine::Animator>& animator, const char* trigger);
};
