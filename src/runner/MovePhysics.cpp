/*
 * Computes the running offset and hands it to MoveBy. Movement supplies the fixed step to Steer,
 * which projects the direction on the ground, lets the virtual ModifierDirection adjust it, and
 * then scales the parts. Subclasses change the step time or the slope rule and keep the rest.
 */
#include "runner/MovePhysics.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "runner/ManagerSettings.h"

MovePhysics::MovePhysics(SurfaceSlider* surfaceSlider, TouchInput* touchInput, Engine::Rigidbody* rigidbody,
                         const Jolvek::PlayerSettings* playerSettings)
    : BodyMovement(surfaceSlider, rigidbody), _touchInput(touchInput), _playerSettings(playerSettings) {}

const Jolvek::PlayerSettings& MovePhysics::Settings() const {
    return ManagerSettings::OrDefault(_playerSettings);
}

float MovePhysics::SideFactor(float s, const Jolvek::PlayerSettings& settings) {
    const float band = settings.ScreenWidth() * float(Engine::Screen::Width());
    // The zero check also keeps the division below from dividing by 0. With B = 100 and s = -50, t
    // is 0.25 and the result 0.75.
    if (band == 0.0f || s < -band || s > band) return 1.0f;
    const float t = (s + band) / (2.0f * band);
    return Engine::Mathf::Max(t, 1.0f - t);
}

void MovePhysics::Movement(Engine::Vector3 direction, float speedForward, float speedSide) {
    Steer(direction, speedForward, speedSide, Engine::Time::FixedDeltaTime());
}

void MovePhysics::Steer(Engine::Vector3 direction, float speedForward, float speedSide, float stepTime) {
    _direction = direction;
    Engine::Vector3 d = AlongSurface(direction);
    // Reset before ModifierDirection, which may raise it; otherwise an uphill factor could last
    // into later steps.
    _multiplayForward = 1.0f;
    TouchInput* input = _touchInput.Get();
    const float factor = SideFactor(input ? input->GetStartMouseDelta().x : 0.0f, Settings());
    d = ModifierDirection(d);
    const float drag = input ? input->GetDelta().x : 0.0f;
    Engine::Vector3 offset(drag * factor * stepTime * speedSide, Engine::Mathf::Min(d.y, 0.0f),
                           d.z * _multiplayForward * speedForward * stepTime);
    MoveBy(offset);
}

Engine::Vector3 MovePhysics::ModifierDirection(Engine::Vector3 d) {
    // Between -NEAR_ZERO and NEAR_ZERO the small y is kept and the speed is unchanged.
    if (d.y < -NEAR_ZERO)
        d.y = Settings().SpeedForwardDown();
    else
        _multiplayForward = d.y < NEAR_ZERO ? 1.0f : Settings().MultiplayForward();
    return d;
}
