#pragma once
// Turns the first four propellers about their own up axes by frame time ×
// `velocity` degrees every frame.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

class DronePropellersRotator : public Engine::Behaviour {
public:
    static constexpr size_t PROPELLERS = 4;
    std::vector<Engine::Ref<Engine::Transform>> propellers;
    float velocity = 1.0f;

    void Update() override;
};
