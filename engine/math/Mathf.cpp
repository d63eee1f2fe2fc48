/*
 * Implements the scalar helpers that are too long for the header: rounding, angle and wrap
 * arithmetic, easing, damping, colour curves, powers of two and gradient noise. Float-to-int
 * conversions end in ToIntSaturated, and the angle helpers build on Repeat to find the short way
 * round. The helpers keep no state between calls; SmoothDamp stores its velocity in the caller's
 * variable. The noise reads a permutation table built at compile time.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

namespace Engine {

namespace {

// A plain cast is undefined for NaN and out-of-range values, so these are handled first.
// 2147483648.0f is 2^31, one above INT_MAX, which a float cannot hold exactly; hence >= at the
// top. -2^31 itself fits an int; hence < at the bottom.
int ToIntSaturated(float f) {
    if (std::isnan(f)) return 0;
    if (f >= 2147483648.0f) return INT_MAX;
    if (f < -2147483648.0f) return INT_MIN;
    return static_cast<int>(f);
}

// Fisher-Yates shuffle of 0..255 with a fixed LCG, doubled to avoid wrapping indices.
constexpr std::array<std::uint8_t, 512> MakePermutation() {
    std::array<std::uint8_t, 256> base{};
    for (int i = 0; i < 256; ++i) base[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    std::uint32_t state = 0x2545F491u;
    for (std::uint32_t i = 255; i > 0; --i) {
        // Unsigned arithmetic wraps modulo 2^32, which the generator relies on. Changing either
        // constant or the seed changes the noise everywhere.
        state = state * 1664525u + 1013904223u;
        // Drops the low byte because the low bits of such a generator repeat after short periods.
        std::uint32_t j = (state >> 8) % (i + 1);
        std::swap(base[i], base[j]);
    }
    std::array<std::uint8_t, 512> doubled{};
    // The largest index PerlinNoise forms is 255 + 255 + 1 = 511, the last entry here.
    for (std::size_t i = 0; i < 512; ++i) doubled[i] = base[i & 255];
    return doubled;
}

constexpr std::array<std::uint8_t, 512> PERMUTATION = MakePermutation();
// 1 / sqrt(2), which scales a (1, 1) direction to unit length.
constexpr float DIAGONAL = 0.70710678f;

// 6t^5 - 15t^4 + 10t^3. Its first and second derivatives vanish at 0 and 1, so neighbouring noise
// cells join without a visible crease.
float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// Dot product of one of eight unit gradients with (dx, dy).
float GradientDot(int hash, float dx, float dy) {
    switch (hash & 7) {
        case 0:
            return dx;
        case 1:
            return -dx;
        case 2:
            return dy;
        case 3:
            return -dy;
        case 4:
            return DIAGONAL * (dx + dy);
        case 5:
            return DIAGONAL * (-dx + dy);
        case 6:
            return DIAGONAL * (dx - dy);
        default:
            return DIAGONAL * (-dx - dy);
    }
}

}  // namespace

float Mathf::Min(std::initializer_list<float> values) {
    // std::min on an empty list is undefined, so the size is tested first.
    return values.size() == 0 ? 0.0f : std::min(values, [](float a, float b) { return a < b; });
}
float Mathf::Max(std::initializer_list<float> values) {
    return values.size() == 0 ? 0.0f : std::max(values, [](float a, float b) { return a < b; });
}
int Mathf::Min(std::initializer_list<int> values) {
    return values.size() == 0 ? 0 : std::min(values);
}
int Mathf::Max(std::initializer_list<int> values) {
    return values.size() == 0 ? 0 : std::max(values);
}

float Mathf::Round(float f) {
    // Work on |f|: there f - floor(f) is exact, so a true half is recognised.
    float magnitude = std::fabs(f);
    float floor = std::floor(magnitude);
    // For infinity this is NaN, which fails both comparisons below; the last branch then still
    // yields infinity.
    float fraction = magnitude - floor;
    float rounded;
    if (fraction > 0.5f)
        rounded = floor + 1.0f;
    else if (fraction < 0.5f)
        rounded = floor;
    else
        rounded = std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
    // Restores the sign, also on zero: -0.5 gives -0.
    return std::copysign(rounded, f);
}

int Mathf::CeilToInt(float f) {
    return ToIntSaturated(std::ceil(f));
}
int Mathf::FloorToInt(float f) {
    return ToIntSaturated(std::floor(f));
}
int Mathf::RoundToInt(float f) {
    return ToIntSaturated(Round(f));
}
int Mathf::TruncToInt(float f) {
    return ToIntSaturated(std::trunc(f));
}

// The result is not wrapped back: 350 to 10 has a delta of 20, so halfway is 360 rather than 0.
float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Landing exactly on the target avoids stepping past it. A negative maxDelta fails this test
    // and takes the step below.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // Returns the target as passed, not current + delta: from 350 towards 10 with a maxDelta of 30
    // the result is 10, not 370.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // 3t^2 - 2t^3, flat at both ends; t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Keeps the division below away from zero.
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A rational approximation of exp(-x), good for the spring's small steps.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Speed is limited by shortening the distance chased to maxSpeed * smoothTime; the target is
    // then moved to match. An infinite maxSpeed leaves it alone.
    float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    // With deltaTime 0, temp is 0 and decay is 1, so position and velocity stay as they were.
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never pass the target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    // Restates the target within half a turn of current: from 350, a target of 10 becomes 370. The
    // result can therefore leave 0..360.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::Repeat(float t, float length) {
    // Floor, unlike fmod, wraps negatives upwards: -0.5 with length 2 gives -0.5 + 2 = 1.5. The
    // clamp catches rounding that lands just outside.
    return Clamp(t - Floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    // One full bounce spans twice the length: 2.5 with length 2 gives 2 - |2.5 - 2| = 1.5.
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

bool Mathf::Approximately(float a, float b) {
    // The comparison is strict, so two zeros count as equal only because of the Epsilon term.
    return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::Gamma(float value, float absmax, float gamma) {
    bool negative = value < 0.0f;
    float absValue = Abs(value);
    if (absValue > absmax) return negative ? -absValue : absValue;
    // Works on the magnitude because a negative base with a fractional exponent gives NaN; the
    // sign is put back afterwards.
    float result = Pow(absValue / absmax, gamma) * absmax;
    return negative ? -result : result;
}

float Mathf::LinearToGammaSpace(float value) {
    if (value <= 0.0f) return 0.0f;
    if (value <= 0.0031308f) return value * 12.92f;
    return 1.055f * Pow(value, 1.0f / 2.4f) - 0.055f;
}

float Mathf::GammaToLinearSpace(float value) {
    if (value <= 0.0f) return 0.0f;
    if (value <= 0.04045f) return value / 12.92f;
    return Pow((value + 0.055f) / 1.055f, 2.4f);
}

int Mathf::NextPowerOfTwo(int value) {
    if (value <= 0 || value > (1 << 30)) return 0;
    // Subtracting 1 first lets exact powers map to themselves. The shifts then fill the bits below
    // the highest one: 65 becomes 64, then 127, and the result is 128.
    auto v = static_cast<std::uint32_t>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
}

int Mathf::ClosestPowerOfTwo(int value) {
    if (value <= 1) return 1;
    if (value > (1 << 30)) return 1 << 30;
    int next = NextPowerOfTwo(value);
    int previous = next >> 1;
    // For an exact power, next equals value and wins. For 6 both distances are 2, and the strict
    // comparison picks 8.
    return value - previous < next - value ? previous : next;
}

float Mathf::PerlinNoise(float x, float y) {
    float floorX = Floor(x);
    float floorY = Floor(y);
    // The mask also wraps negative cells, -1 to 255, which makes the pattern continuous across
    // zero.
    int cellX = ToIntSaturated(floorX) & 255;
    int cellY = ToIntSaturated(floorY) & 255;
    float dx = x - floorX;
    float dy = y - floorY;
    float u = Fade(dx);
    float v = Fade(dy);
    auto at = [](int i) { return static_cast<int>(PERMUTATION[static_cast<std::size_t>(i)]); };
    int h00 = at(at(cellX) + cellY);
    int h01 = at(at(cellX) + cellY + 1);
    int h10 = at(at(cellX + 1) + cellY);
    int h11 = at(at(cellX + 1) + cellY + 1);
    // Dots the gradient of a corner with the offset from that corner to the point, then blends
    // along x and later along y. At whole coordinates the offset and both fades are 0, so the sum
    // is 0.
    float bottom = LerpUnclamped(GradientDot(h00, dx, dy), GradientDot(h10, dx - 1.0f, dy), u);
    float top = LerpUnclamped(GradientDot(h01, dx, dy - 1.0f), GradientDot(h11, dx - 1.0f, dy - 1.0f), u);
    // With unit gradients the noise stays within +-sqrt(2)/2.
    return Clamp01(0.5f + LerpUnclamped(bottom, top, v) * DIAGONAL);
}

}  // namespace Engine
