/*
 * Turns a tween's progress into the share of its change, with a formula for each easing, and gives
 * easings their printable names. Evaluate() settles both ends first, so the formulas need not be
 * exact there. Each Out curve is its In curve turned around, 1 - In(1 - t), and the InOut curves
 * other than InOutSine switch formulas at 0.5. Nothing is stored between calls.
 */
#include "engine/tween/Easing.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {
namespace {
constexpr float PI = Mathf::PI;
// Sets how far the Back curves overshoot: InBack dips to about -0.1 and OutBack peaks near 1.1.
// InOutBack halves its pieces, and the larger factor below makes up for that, keeping the dip near
// -0.1.
constexpr float BACK = 1.70158f;
constexpr float BACK_IN_OUT = BACK * 1.525f;
// One swing takes 0.3 of the progress, as 10 * 0.3 * 2pi/3 = 2pi; in the in-out form it takes
// 0.225.
constexpr float ELASTIC = 2.0f * PI / 3.0f;
constexpr float ELASTIC_IN_OUT = 2.0f * PI / 4.5f;

// Four parabolas that meet at 1. As n = d * d, the first reaches 1 at t = 1/d; the later ones sink
// to 0.75, 0.9375 and 0.984375 in between. Changing n, d or an offset alone breaks the joins.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        // Measures t from the arc's lowest point: 0.5 becomes about -0.045, giving 0.0156 + 0.75 =
        // 0.7656.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    // Besides clamping, this makes the ends exact: the InExpo formula alone would give about 0.001
    // at 0, and OutExpo about 0.999 at 1.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * PI / 2.0f);
        case Ease::OutSine:
            return std::sin(t * PI / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(PI * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            // In the second half, -2t + 2 is twice the distance left: t = 0.75 gives 0.5 and so 1
            // - 0.25 / 2 = 0.875, mirroring 0.125 at t = 0.25. The higher powers work alike.
            return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1.0f - std::pow(1.0f - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            return 1.0f - std::pow(1.0f - t, 5.0f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 5.0f) / 2.0f;
        case Ease::InExpo:
            return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            // Both pieces give 0.5 at t = 0.5, where the power is 2^0 = 1.
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - std::pow(2.0f * t, 2.0f))) / 2.0f
                            : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
        case Ease::InBack:
            return (BACK + 1.0f) * t * t * t - BACK * t * t;
        case Ease::OutBack: {
            float u = t - 1.0f;
            return 1.0f + (BACK + 1.0f) * u * u * u + BACK * u * u;
        }
        case Ease::InOutBack:
            return t < 0.5f
                       ? (std::pow(2.0f * t, 2.0f) * ((BACK_IN_OUT + 1.0f) * 2.0f * t - BACK_IN_OUT)) / 2.0f
                       : (std::pow(2.0f * t - 2.0f, 2.0f) *
                              ((BACK_IN_OUT + 1.0f) * (t * 2.0f - 2.0f) + BACK_IN_OUT) +
                          2.0f) /
                             2.0f;
        // The offset 10.75 puts the sine at -1 when t = 1, so the growing swing arrives at 1.
        // Results go below 0 on the way.
        case Ease::InElastic:
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * ELASTIC);
        case Ease::OutElastic:
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * ELASTIC) + 1.0f;
        case Ease::InOutElastic:
            return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) *
                                std::sin((20.0f * t - 11.125f) * ELASTIC_IN_OUT)) /
                                  2.0f
                            : (std::pow(2.0f, -20.0f * t + 10.0f) *
                               std::sin((20.0f * t - 11.125f) * ELASTIC_IN_OUT)) /
                                      2.0f +
                                  1.0f;
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        // Each half runs the bounce over its own 0..1: t = 0.25 gives (1 - OutBounce(0.5)) / 2,
        // about 0.117.
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value outside the enum, which then eases linearly.
    return t;
}

const char* Easing::Name(Ease ease) {
    // Indexed by the enum's value, so the names must keep the order of Ease; an easing added there
    // needs its name at the same place here.
    static const char* const NAMES[COUNT] = {
        "Linear",    "InSine",     "OutSine",    "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
        "InCubic",   "OutCubic",   "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
        "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
        "InOutCirc", "InBack",     "OutBack",    "InOutBack", "InElastic", "OutElastic", "InOutElastic",
        "InBounce",  "OutBounce",  "InOutBounce"};
    int i = int(ease);
    return i >= 0 && i < COUNT ? NAMES[i] : "?";
}

}  // namespace Engine
