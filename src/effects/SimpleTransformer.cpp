#include "effects/SimpleTransformer.h"

#include <algorithm>

#include "engine/core/Time.h"

void SimpleTransformer::FixedUpdate() {
    if (!activate) return;
    const float dt = Engine::Time::DeltaTime();
    if (_waited < startDelay) {
        _waited += dt;
        return;
    }
    _elapsed = std::min(_elapsed + dt, duration);
    Perform(Progress());
    if (_elapsed >= duration) activate = false;
}
