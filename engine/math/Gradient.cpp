/*
 * Evaluates a colour ramp by sampling two key lists separately and joining the results. SetKeys
 * sorts both lists, and Sample depends on that order for its binary search. Evaluate takes RGB
 * from the colour keys and then replaces alpha with the value from the alpha keys.
 */
#include "engine/math/Gradient.h"

#include <algorithm>
#include <utility>

#include "engine/math/Mathf.h"

namespace Engine {

namespace {

// Reads a sorted key list at t; read(key) gives what is blended, mix blends two of those.
template <class Key, class Value, class Read, class Mix>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Read read, Mix mix) {
    if (keys.empty()) return fallback;
    // Finds the first key whose time is not less than t. Among keys with equal times this is the
    // first one.
    auto after = std::lower_bound(keys.begin(), keys.end(), t,
                                  [](const Key& key, float time) { return key.time < time; });
    if (after == keys.end()) return read(keys.back());
    // An exact hit returns the key itself, so no rounding from the blend creeps in.
    if (after == keys.begin() || mode == GradientMode::Fixed || after->time == t) return read(*after);
    const Key& before = *(after - 1);
    float span = after->time - before.time;
    // The fraction of the way from before to after: keys at 0.4 and 0.8 read at 0.5 give 0.1 / 0.4
    // = 0.25.
    float f = span > 0.0f ? (t - before.time) / span : 1.0f;
    return mix(read(before), read(*after), f);
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
                   GradientMode mode)
    : _mode(mode) {
    // Goes through SetKeys so that constructed gradients are sorted too.
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
    // The stable sort keeps keys with equal times in the caller's order, which decides the colour
    // on either side of a hard step.
    std::stable_sort(_colorKeys.begin(), _colorKeys.end(),
                     [](const GradientColorKey& a, const GradientColorKey& b) { return a.time < b.time; });
    std::stable_sort(_alphaKeys.begin(), _alphaKeys.end(),
                     [](const GradientAlphaKey& a, const GradientAlphaKey& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float t) const {
    t = Mathf::Clamp01(t);
    Color color = Sample(
        _colorKeys, t, _mode, Color::White(), [](const GradientColorKey& key) { return key.color; },
        [](Color a, Color b, float f) { return Color::LerpUnclamped(a, b, f); });
    // Overwrites whatever alpha the colour keys produced.
    color.a = Sample(
        _alphaKeys, t, _mode, 1.0f, [](const GradientAlphaKey& key) { return key.alpha; },
        [](float a, float b, float f) { return Mathf::LerpUnclamped(a, b, f); });
    return color;
}

}  // namespace Engine
