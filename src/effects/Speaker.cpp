/*
 * Advances a phase and scales the object by the curve at that phase.
 */
#include "effects/Speaker.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

void Speaker::Update() {
    if (t >= 1.0f) {
        t = 0.0f;
        return;
    }
    // A period of 0 or less completes the pulse in one step instead of dividing by it.
    t += period > 0.0f ? Engine::Time::DeltaTime() / period : 1.0f;
    GetTransform().SetLocalScale(Engine::Vector3::One() * (1.0f + anim.Evaluate(t)));
}
