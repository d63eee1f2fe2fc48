/*
 * Covers distance by exponential decay, so splitting a time span into smaller steps covers the
 * same total.
 */
#include "engine/camera/Damper.h"

namespace Engine {

namespace {
constexpr float MIN_DAMP_TIME = 1e-4f;
constexpr float NEGATIVE_LOG_ONE_PERCENT = 4.60517019f;  // -ln(0.01)
}  // namespace

float Damper::Damp(float initial, float dampTime, float deltaTime) {
    if (dampTime < MIN_DAMP_TIME || deltaTime < 0.0f) return initial;
    float k = NEGATIVE_LOG_ONE_PERCENT / dampTime;
    // With initial 10, dampTime 1 and deltaTime 0.5, exp gives 0.1 and 9 is covered; a second such
    // step on the remaining 1 reaches 9.9.
    return initial * (1.0f - Mathf::Exp(-k * deltaTime));
}

Vector3 Damper::Damp(Vector3 initial, Vector3 dampTime, float deltaTime) {
    return {Damp(initial.x, dampTime.x, deltaTime), Damp(initial.y, dampTime.y, deltaTime),
            Damp(initial.z, dampTime.z, deltaTime)};
}

}  // namespace Engine
