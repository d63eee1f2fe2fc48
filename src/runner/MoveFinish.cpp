/*
 * Builds one physics step's offset from the ground direction and the body's distance to x = 0. The
 * side part ignores the x of the direction passed in, so a caller cannot steer with it.
 */
#include "runner/MoveFinish.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "runner/ManagerSettings.h"

MoveFinish::MoveFinish(SurfaceSlider* surfaceSlider, Engine::Rigidbody* rigidbody,
                       const Jolvek::PlayerSettings* playerSettings, std::shared_ptr<ObstaclePosition>)
    : BodyMovement(surfaceSlider, rigidbody), _playerSettings(playerSettings) {}

void MoveFinish::Movement(Engine::Vector3 direction, float speedForward, float) {
    const Jolvek::PlayerSettings& settings = ManagerSettings::OrDefault(_playerSettings);
    const float dt = Engine::Time::FixedDeltaTime();
    Engine::Vector3 v = AlongSurface(direction);
    const Engine::Rigidbody* body = _rigidbody.Get();
    const float x = body ? body->Position().x : 0.0f;
    // Inside the tolerance the pull is dropped, so the body does not swing back and forth across
    // the line.
    const float side =
        Engine::Mathf::Abs(x) < CENTRE_TOLERANCE ? 0.0f : AlongSurface(Engine::Vector3(-x, 0.0f, 0.0f)).x;
    float k = 1.0f;
    float vertical = v.y;
    if (v.y < 0.0f) vertical = settings.SpeedForwardDown();
    if (v.y > 0.0f) k = settings.MultiplayForward();
    _multiplayForward = k;
    // The downhill value is an offset per step, not multiplied by dt; an uphill y is cut to 0.
    MoveBy(Engine::Vector3(side * settings.SpeedSide() * dt, Engine::Mathf::Min(vertical, 0.0f),
                           v.z * _multiplayForward * speedForward * dt));
}
