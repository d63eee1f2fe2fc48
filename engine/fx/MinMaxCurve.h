#pragma once
// A particle setting that is either one constant or a random value between two
// constants (drawn from Random::Shared() for each particle).
#include "engine/core/Random.h"

namespace Engine {

class MinMaxCurve {
public:
    MinMaxCurve() = default;
    MinMaxCurve(float constant) : _min(constant), _max(constant) {}
    MinMaxCurve(float min, float max) : _min(min), _max(max), _random(true) {}

    bool IsRandom() const { return _random; }
    float Constant() const { return _max; }
    float ConstantMin() const { return _min; }
    float ConstantMax() const { return _max; }
    float Evaluate() const { return _random ? Random::Shared().Range(_min, _max) : _max; }

private:
    float _min = 0.0f;
    float _max = 0.0f;
    bool _random = false;
};

}  // namespace Engine
