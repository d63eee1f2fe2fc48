#pragma once
// A particle's start colour: one colour, a gradient read at the system's
// normalised time, a random blend of two colours, or a random point of a
// gradient (RandomColor).
#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"

namespace Engine {

enum class ParticleSystemGradientMode { Color = 0, Gradient = 1, TwoColors = 2, RandomColor = 4 };

class MinMaxGradient {
public:
    MinMaxGradient() = default;
    MinMaxGradient(Color color) : _colorMax(color) {}
    MinMaxGradient(Color min, Color max)
        : _mode(ParticleSystemGradientMode::TwoColors), _colorMin(min), _colorMax(max) {}
    MinMaxGradient(Gradient gradient)
        : _mode(ParticleSystemGradientMode::Gradient), _gradient(std::move(gradient)) {}

    ParticleSystemGradientMode Mode() const { return _mode; }
    // Changing the mode keeps the colours and the gradient (RandomColor uses the gradient).
    void SetMode(ParticleSystemGradientMode mode) { _mode = mode; }
    Color ColorValue() const { return _colorMax; }
    Color ColorMin() const { return _colorMin; }
    Color ColorMax() const { return _colorMax; }
    const Engine::Gradient& GradientValue() const { return _gradient; }
    void SetGradient(Engine::Gradient g) { _gradient = std::move(g); }

    // The colour of a particle born at normalised system time t.
    Color Evaluate(float t) const {
        switch (_mode) {
            case ParticleSystemGradientMode::Gradient:
                return _gradient.Evaluate(t);
            case ParticleSystemGradientMode::TwoColors:
                return Color::Lerp(_colorMin, _colorMax, Random::Shared().Value());
            case ParticleSystemGradientMode::RandomColor:
                return _gradient.Evaluate(Random::Shared().Value());
            case ParticleSystemGradientMode::Color:
                break;
        }
        return _colorMax;
    }

private:
    ParticleSystemGradientMode _mode = ParticleSystemGradientMode::Color;
    Color _colorMin = Color::White();
    Color _colorMax = Color::White();
    Engine::Gradient _gradient;
};

}  // namespace Engine
