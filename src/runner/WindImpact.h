#pragma once
// The side fans' push on the runner character: one component for all fans
// blowing on it. On every physics step, before the character's own movement
// (so both add up), the body is moved by direction (z dropped) x frame delta
// x FanFx.XSpeedAnimation(health) x FanFx.XSpeedPositionAnimation(x), the
// latter negated for a fan blowing toward -x, and the fan haptic plays. When
// the last fan stops, the component removes itself. Without a FanFx on the
// character there is no push.
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "runner/obstacles/FanFx.h"

class PlayerHandler;

class WindImpact : public Engine::Behaviour {
public:
    static constexpr int EXECUTION_ORDER = -10;

    // One more fan blows in `direction`.
    void Init(PlayerHandler* handler, Engine::Vector3 direction);
    // One fan fewer.
    void OnStopFan();
    int CountFan() const { return _countFan; }

    int ExecutionOrder() const override { return EXECUTION_ORDER; }
    void FixedUpdate() override;

private:
    Engine::Vector3 _directionFan{};
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Engine::Ref<FanFx> _fanFX;
    Engine::Ref<PlayerHandler> _playerHandler;
    int _countFan = 0;
};
