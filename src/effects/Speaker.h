#pragma once
// Pulses its scale: while t < 1, t grows by frame time ÷ `period` and the
// local scale becomes (1 + anim(t)) in every axis; a frame that finds t >= 1
// sets it back to 0 (one pulse per period plus a frame at rest).
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Behaviour.h"

class Speaker : public Engine::Behaviour {
public:
    Engine::AnimationCurve anim;
    float t = 0.0f;
    float period = 0.5f;

    void Update() override;
};
