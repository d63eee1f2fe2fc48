/*
 * Moves the body by hand on each physics step while at least one fan blows. Init and OnStopFan
 * must come in pairs, because their count decides when the component destroys itself. The latest
 * Init sets the direction for all fans.
 */
#include "runner/WindImpact.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "runner/PlayerHandler.h"

void WindImpact::Init(PlayerHandler* handler, Engine::Vector3 direction) {
    ++_countFan;
    _playerHandler = handler;
    _directionFan = direction;
    if (!handler) return;
    if (!_rigidbody) _rigidbody = handler->GetRigitbody();
    if (!_fanFX) _fanFX = handler->GetComponent<FanFx>();
}

void WindImpact::OnStopFan() {
    --_countFan;
    if (_countFan <= 0) Engine::Object::Destroy(this);
}

void WindImpact::FixedUpdate() {
    _directionFan.z = 0.0f;
    FanFx* fan = _fanFX.Get();
    Engine::Rigidbody* body = _rigidbody.Get();
    PlayerHandler* handler = _playerHandler.Get();
    if (!fan || !body || !handler) return;
    if (VibrationConfig* vibration = fan->VibrationConfigFan()) vibration->Vibrate();
    const float b = fan->XSpeedAnimation().Evaluate(handler->GetWeight());
    float c = fan->XSpeedPositionAnimation().Evaluate(body->Position().x);
    // With direction x -2 and a curve value of 0.5 the product is +1, so the sign of the sideways
    // shift follows the curve, not the fan.
    if (_directionFan.x < 0.0f) c = -c;
    body->SetPosition(body->Position() + _directionFan * Engine::Time::DeltaTime() * b * c);
}
