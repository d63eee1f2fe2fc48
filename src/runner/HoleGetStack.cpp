/*
 * Replaces the base landing of a jump: once the flown share passes 1, it pins the body in place
 * and hands over to DeadState.
 */
#include "runner/HoleGetStack.h"

#include "engine/physics/Rigidbody.h"
#include "runner/DeadState.h"
#include "runner/IPlayerStateSwitcher.h"
#include "runner/ManagerSettings.h"
#include "runner/PlayerHandler.h"

void HoleGetStack::LandingEnd(float distanceZ) {
    if (distanceZ <= 1.0f || _isGrounding) return;
    if (VibrationConfig* vibration = ManagerSettings::OrDefault(settings).VibrationConfigCheeseDeath())
        vibration->Vibrate();
    // Set before the switch, and it stays true: a repeated call returns early.
    _isGrounding = true;
    // Stuck: the body stays where it is, without gravity, also once dead.
    if (Engine::Rigidbody* body = _player.GetRigitbody()) body->SetVelocity(Engine::Vector3::Zero());
    TurnGravityOff();
    KeepGravityOff();
    _isJump = false;
    if (_animationEnd) _animationEnd();
    _stateSwitcher.SwitchState<DeadState>();
}
