/*
 * Turns the propellers by one shared angle scaled by frame time, so their speed does not depend on
 * the frame rate.
 */
#include "effects/DronePropellersRotator.h"

#include "engine/core/Time.h"

void DronePropellersRotator::Update() {
    const float angle = Engine::Time::DeltaTime() * velocity;
    for (size_t i = 0; i < PROPELLERS && i < propellers.size(); ++i)
        if (Engine::Transform* propeller = propellers[i].Get())
            propeller->Rotate(Engine::Vector3(0.0f, angle, 0.0f));
}
