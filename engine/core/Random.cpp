/*
 * Scales 32-bit generator outputs to integer and float ranges.
 */
#include "engine/core/Random.h"

namespace Engine {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Subtracting as int64_t keeps a span such as INT_MIN to INT_MAX from overflowing.
    uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(minInclusive));
    // Maps the output to 0..span-1: with span 3, 2147483648 gives 1.
    uint64_t draw = (uint64_t(_engine()) * span) >> 32;
    return int(int64_t(minInclusive) + int64_t(draw));
}

float Random::Value() {
    return float(double(_engine()) / 4294967295.0);
}

float Random::Range(float min, float max) {
    float t = Value();
    return min + (max - min) * t;
}

Random& Random::Shared() {
    static Random shared(0x4a6f6c76u);
    return shared;
}

}  // namespace Engine
