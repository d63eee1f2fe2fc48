/*
 * Limits sizes and derives the body length from the size curve.
 */
#include "core/settings/AssGrowSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Jolvek {

float AssGrowSettings::ClampThinSize(float size) const {
    if (size < _thinSizeClamp.x) return _thinSizeClamp.x;
    if (size > _thinSizeClamp.y) return _thinSizeClamp.y;
    return size;
}

float AssGrowSettings::ClampMinSize(float size) const {
    // Only a floor: larger sizes pass unchanged.
    return std::max(size, SizeAt(-3.0f));
}

float AssGrowSettings::AssLengthAt(float health) const {
    float full = SizeAt(30.0f);
    // These sizes can't serve as a divisor below.
    if (full == 0.0f || !std::isfinite(full)) return _assLengthJolvo.x;
    // With ends 2 and 6 and half the full size, this gives 2 + 4 * 0.5 = 4.
    return _assLengthJolvo.x +
           (_assLengthJolvo.y - _assLengthJolvo.x) * Engine::Mathf::Clamp01(SizeAt(health) / full);
}

}  // namespace Jolvek
