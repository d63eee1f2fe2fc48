#include "effects/PedastrianAnimated.h"

#include "engine/core/Random.h"

void PedastrianAnimated::Start() {
    if (Engine::Animator* a = animator.Get()) {
        float at = Engine::Random::Shared().Range(0.0f, 1.0f);
        if (at >= 1.0f) at = 0.0f;  // the range includes its end; a play starts before it
        a->Play("Play", 0, at);
    }
}
