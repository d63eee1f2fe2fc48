#pragma once
// Scalar math for the game logic.
//
// - Everything is single precision: results the game truncates or compares
//   must come out the same on every device, so no helper widens to double.
// - Angles are in degrees, except for the raw trigonometric functions
//   (Sin, Cos, ..., Atan2), which work in radians.
// - Round and RoundToInt round halves to even (2.5 -> 2, 3.5 -> 4).
// - The *ToInt conversions saturate at the int range; NaN gives 0.
#include <cmath>
#include <initializer_list>
#include <limits>

namespace Engine {

class Mathf {
public:
    Mathf() = delete;

    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 360.0f / (PI * 2.0f);
    // The smallest positive float, a denormal (not FLT_MIN, the smallest normal one).
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    // Trigonometry, in radians.
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Abs(float f) { return std::fabs(f); }
    static constexpr int Abs(int value) { return value < 0 ? -value : value; }

    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    // An empty list gives 0.
    static float Min(std::initializer_list<float> values);
    static float Max(std::initializer_list<float> values);
    static int Min(std::initializer_list<int> values);
    static int Max(std::initializer_list<int> values);

    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float power) { return std::exp(power); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float newBase) { return std::log(f) / std::log(newBase); }
    static float Log10(float f) { return std::log10(f); }

    static float Ceil(float f) { return std::ceil(f); }
    static float Floor(float f) { return std::floor(f); }
    // Nearest integer; a half goes to the even neighbour.
    static float Round(float f);
    static int CeilToInt(float f);
    static int FloorToInt(float f);
    static int RoundToInt(float f);
    // Toward zero (a C cast that cannot overflow).
    static int TruncToInt(float f);

    // 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    // t is clamped to [0, 1].
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    // Like Lerp, but goes the short way round 360 degrees.
    static float LerpAngle(float a, float b, float t);

    // Steps current towards target by at most maxDelta (a negative maxDelta moves away).
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // The shortest signed difference target - current, in (-180, 180].
    static float DeltaAngle(float current, float target);

    // Hermite ease between from and to; t is clamped to [0, 1].
    static float SmoothStep(float from, float to, float t);

    // Moves current towards target like a critically damped spring that takes
    // about smoothTime to get there, never faster than maxSpeed, and never
    // overshooting. currentVelocity is the spring's state, kept by the caller.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed, float deltaTime);

    // t wrapped into [0, length].
    static float Repeat(float t, float length);
    // t bounced back and forth between 0 and length.
    static float PingPong(float t, float length);

    // Equal up to a relative tolerance of 1e-6 (or a few denormals near zero).
    static bool Approximately(float a, float b);

    // Applies the exponent gamma to |value| / absmax; values beyond absmax pass through.
    static float Gamma(float value, float absmax, float gamma);
    // The sRGB transfer curve and its inverse.
    static float LinearToGammaSpace(float value);
    static float GammaToLinearSpace(float value);

    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    // The smallest power of two >= value; 0 for value <= 0 and for values above 2^30.
    static int NextPowerOfTwo(int value);
    // The nearest power of two; a tie goes to the larger one. 1 for values up to 1,
    // 2^30 above it.
    static int ClosestPowerOfTwo(int value);

    // Smooth 2D gradient noise in [0, 1]; 0.5 at whole coordinates, repeats every 256 units.
    static float PerlinNoise(float x, float y);
};

}  // namespace Engine
