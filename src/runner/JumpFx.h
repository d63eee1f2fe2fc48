#pragma once
// A jump arc: plays a pure animation whose step gives the position offset
// (0, Height x curveY(progress) x the jumper's up y, 0) and a scale of one;
// the caller applies the changes. Stopping any pure animation stops the arc.
#include <memory>

#include "engine/math/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "runner/PureAnimation.h"

class JumpFx : public Engine::Behaviour {
public:
    const Engine::AnimationCurve& YAnimation() const { return _yAnimation; }
    void SetYAnimation(Engine::AnimationCurve curve) { _yAnimation = std::move(curve); }
    float Height() const { return _height; }
    void SetHeight(float height) { _height = height; }

    PureAnimation& PlayAnimations(Engine::Transform* jumper, float duration, Engine::AnimationCurve curveY);

    void Start() override;

private:
    PureAnimation& Playtime();

    Engine::AnimationCurve _yAnimation;
    float _height = 0.0f;
    std::unique_ptr<PureAnimation> _playtime;
};
