#pragma once
// A mover that stretches its target along x: local scale (start + (end -
// start) × f, 1, 1), f = clamp(curve(position), 0, 1).
#include "effects/SimpleTransformer.h"
#include "engine/scene/Transform.h"

class SimpleScaler : public SimpleTransformer {
public:
    Engine::Ref<Engine::Transform> transform;
    float start = 0.0f;
    float end = 1.0f;

    void PerformTransform(float p) override;
};
