/*
 * Carries the character along the finish way by setting the body's position itself. Start takes
 * the way and calls Jump, which hands Fly to StartHop; Fly turns the progress into a position and
 * calls Land once the progress reaches 1. Land then starts another hop through Jump or ends the
 * flight in IdleState, unless the landing is deadly.
 */
#include "runner/PhysicsJumpCurveFinish.h"

#include "core/flow/GameEvents.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "runner/IPlayerStateSwitcher.h"
#include "runner/IdleState.h"
#include "runner/PlayerHandler.h"
#include "runner/RotateForwardFinish.h"

void PhysicsJumpCurveFinish::Start(Data dataProvider) {
    if (Engine::Rigidbody* body = _player.GetRigitbody()) {
        body->SetVelocity(Engine::Vector3::Zero());
        body->SetIsKinematic(true);
    }
    SubscribeDeath();
    _numberEndJump = 0;
    SetRotate(std::make_shared<RotateForwardFinish>(_player.RootPlayer(), TURN_SPEED));
    TakeWay(dataProvider);
    GameEvents::OnFinishTapStop.Invoke();
    GameEvents::OnFinishTapPause.Invoke();
    // Set after both events, so a time scale that a handler chose during them does not stay.
    Engine::Time::SetTimeScale(1.0f);
    if (!_obstaclePosition) {  // no way to fly, ever
        _stateSwitcher.SwitchState<IdleState>();
        return;
    }
    PlayAnimation(AnimationState::TrampolineStart);
    Jump();
    _isStartJump = true;
}

void PhysicsJumpCurveFinish::Jump() {
    const JumpFx* fx = _fx.Get();
    StartHop(fx ? fx->YAnimation() : Engine::AnimationCurve(), [this](float p) { return Fly(p); });
}

TransformChanges PhysicsJumpCurveFinish::Fly(float p) {
    // The position uses the clamped progress and cannot overshoot the target; the checks below use
    // the raw one.
    const float a = Engine::Mathf::Clamp01(p);
    const Engine::Vector3 arc = ArcOffset();
    const Engine::Vector3 position = Engine::Vector3::Lerp(HopStart(), _target, a) + arc;
    // The body is kinematic: it is put there (and keeps no speed for after the flight).
    if (Engine::Rigidbody* body = _rigidbody.Get()) body->SetPosition(position);
    // With 0.1 this opens at progress 0.9. The flag is set before the distance test, so a hop too
    // far from its landing point at that moment is not tested again.
    if (!isJumpSecond && p >= 1.0f - jumpSecondTime) {
        isJumpSecond = true;
        const float x = _source ? _source->Position().x : position.x;
        if (Engine::Mathf::Abs(x - CurrentLandingPoint().x) <= LANDING_NEAR_X)
            PlayAnimation(AnimationState::TrampolineStop);
    }
    if (p >= TRAMPOLINE_PROGRESS) TriggerTrampolineBelow();
    if (p >= 1.0f) Land();
    return TransformChanges(arc, Engine::Vector3::One());
}

void PhysicsJumpCurveFinish::Land() {
    PlayAnimation(AnimationState::Punch);
    if (IsControllerGrounded() && HasFurtherLanding()) {
        // A false result ends the landing here: no trigger below and no new hop.
        if (!NextLanding(Settings().DamagePunchGirl())) return;
        TriggerTrampolineBelow();
        if (!HasFurtherLanding()) jumpSecondTime = jumpSecondFinallTime;
        Jump();
        return;
    }
    if (LandDead()) return;
    _stateSwitcher.SwitchState<IdleState>();
}

void PhysicsJumpCurveFinish::LogicUpdate() {
    if (_isStartJump) ToRotateMovingForward(Engine::Vector3::Zero(), Engine::Vector3(0.0f, 180.0f, 0.0f));
}

void PhysicsJumpCurveFinish::Stop() {
    // A flight left before its end (a new way, a hit) does not go on placing the body.
    StopFlight();
    UnsubscribeDeath();
    // Gives the body back to the physics that Start had switched off.
    if (Engine::Rigidbody* body = _player.GetRigitbody()) body->SetIsKinematic(false);
    _isStartJump = false;
}
