/*
 * Overwrites the target's y and z scale with 1.
 */
#include "effects/SimpleScaler.h"

void SimpleScaler::PerformTransform(float p) {
    if (Engine::Transform* target = transform.Get())
        target->SetLocalScale(Engine::Vector3(start + (end - start) * Factor(p), 1.0f, 1.0f));
}
