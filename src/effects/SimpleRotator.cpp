/*
 * Sets the whole rotation from the position, so steps do not accumulate error.
 */
#include "effects/SimpleRotator.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"

void SimpleRotator::PerformTransform(float p) {
    GetTransform().SetLocalRotation(Engine::Quaternion::AngleAxis(start + (end - start) * Factor(p), axis));
}
