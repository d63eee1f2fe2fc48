#pragma once
// A colour ramp over [0, 1], with colour keys and alpha keys read independently.
//
// - Keys are kept sorted by time.
// - Blend mode interpolates linearly between the neighbouring keys; Fixed mode
//   takes the first key whose time is at or after t. Before the first key and
//   after the last one the end key holds.
// - Without colour keys the colour is white; without alpha keys, opaque.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/GradientAlphaKey.h"
#include "engine/math/GradientColorKey.h"
#include "engine/math/GradientMode.h"

namespace Engine {

class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);

    // t is clamped to [0, 1].
    Color Evaluate(float t) const;

    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& ColorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return _alphaKeys; }
    GradientMode Mode() const { return _mode; }
    void SetMode(GradientMode mode) { _mode = mode; }

private:
    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
    GradientMode _mode = GradientMode::Blend;
};

}  // namespace Engine
