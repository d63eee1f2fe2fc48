#pragma once
// A mover that turns its own object to start + (end - start) × f degrees about
// `axis` (local rotation), f = clamp(curve(position), 0, 1).
#include "effects/SimpleTransformer.h"
#include "engine/math/Vector3.h"

class SimpleRotator : public SimpleTransformer {
public:
    Engine::Vector3 axis{0.0f, 0.0f, 1.0f};
    float start = 0.0f;
    float end = 90.0f;

    void PerformTransform(float p) override;
};
