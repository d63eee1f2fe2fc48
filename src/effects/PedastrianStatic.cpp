/*
 * Recomputes the tilt each frame from absolute game time and the offset drawn in Start, so no
 * error builds up.
 */
#include "effects/PedastrianStatic.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

void PedastrianStatic::Start() {
    timeOffset = Engine::Random::Shared().Range(0.0f, 2.0f * Engine::Mathf::PI);
}

void PedastrianStatic::Update() {
    const float s = Engine::Time::GameTime() * speedFloat;
    const float q = Engine::Mathf::PI / 4.0f;
    // The phases lie π/2 apart, so x and z peak a quarter cycle from each other.
    GetTransform().SetLocalEulerAngles(Engine::Vector3(2.0f * std::sin(timeOffset + s + q), 0.0f,
                                                       2.0f * std::sin(timeOffset + s + 3.0f * q)));
}
