#pragma once
// A mover that translates its rigid body (else its transform) from its start
// position by `_offset` scaled by its curve, every physics step, and reports
// each step's displacement (a moving platform carries the character with it).
#include <functional>

#include "effects/SimpleTransformer.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

class SimpleTranslator : public SimpleTransformer {
public:
    Engine::Vector3 _offset;
    Engine::AnimationCurve _curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // Called with the displacement of each step.
    std::function<void(const Engine::Vector3&)> OnMoved;

    void Start() override;

protected:
    void Perform(float t) override;

private:
    Engine::Vector3 _start;
    Engine::Vector3 _last;
};
