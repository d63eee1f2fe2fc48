/*
 * Flies the character in one or more hops along an obstacle's way and picks the state that
 * follows. Start chooses the clips, arc curve and height for the jump type, then Jump starts a hop
 * that calls Fly with its progress. Fly places the body, fires the timed cues and calls Land at
 * the end, which starts the next hop or switches the state. LogicUpdate shares _target with Fly:
 * finger steering is written to its x, and the flight reads it.
 */
#include "runner/PhysicsJumpCurve.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "runner/BeamRotateMovement.h"
#include "runner/IPlayerStateSwitcher.h"
#include "runner/MovePhysics.h"
#include "runner/PhysicsMovement.h"
#include "runner/PlayerHandler.h"
#include "runner/RotateForward.h"
#include "runner/SlideMovement.h"

void PhysicsJumpCurve::Start(Data dataProvider) {
    if (Engine::Rigidbody* body = _player.GetRigitbody()) body->SetVelocity(Engine::Vector3::Zero());
    SetRotate(std::make_shared<RotateForward>(_player.RootPlayer(), TURN_SPEED));
    _isMoveSide = false;
    SubscribeDeath();
    _numberEndJump = 0;
    if (_source) _rotateForward->SetPositionOld(_source->Position());
    // Set before the switch, since the fan branch overrides it and Land may have left the
    // final-hop value from an earlier jump.
    _defaultJumpTime = jumpSecondTime;
    // Without a new way, the type and curve of the earlier one stay in use.
    if (TakeWay(dataProvider)) {
        _typeJump = _obstaclePosition->TypeObstacle;
        if (JumpFx* fx = _fx.Get()) _jumpCurve = fx->YAnimation();
    }
    if (!_obstaclePosition) {  // no way to fly, ever
        IdleOrRun(_touchInpit.Get());
        return;
    }
    if (!_fanFx) _fanFx = _player.GetComponent<FanFx>();
    JumpFx* fx = _fx.Get();
    float height = ARC_HEIGHT;
    switch (_typeJump) {
        case TypeObstaclePositiv::JumpSlide:
            _animationStateStart = AnimationState::SlideChute_Begin;
            _animationStateEnd = AnimationState::None;
            // Remembered for a later Jump, which then opens with SlideChute_End instead of
            // TrampolineStart.
            _isSlide = true;
            break;
        case TypeObstaclePositiv::JumpBeams:
            _animationStateStart = AnimationState::TrampolineStart;
            _animationStateEnd = AnimationState::None;
            SwitchCamera(PlayerStates::BeamRotateMovement);
            _destination = _obstaclePosition->EndPosition;
            break;
        case TypeObstaclePositiv::Jump:
            _animationStateStart =
                _isSlide ? AnimationState::SlideChute_End : AnimationState::TrampolineStart;
            _animationStateEnd = AnimationState::TrampolineStop;
            break;
        default:  // a fan
            if (IsFallFan()) {
                _animationStateStart = AnimationState::FallFan;
                _animationStateEnd = AnimationState::FallFrontJump;
            } else {
                _animationStateStart = AnimationState::TrampolineStart;
                _animationStateEnd = AnimationState::TrampolineStop;
                _defaultJumpTime = JUMP_SECOND_FAN_TIME;
            }
            // The fan supplies both height and curve, the height depending on the player's weight.
            // Without one, the height already held by the jump effect is kept.
            if (FanFx* fan = _fanFx.Get()) {
                height = fan->HeightAnimation().Evaluate(_player.GetWeight());
                _jumpCurve = fan->DirectionFanAnimation();
            } else if (fx) {
                height = fx->Height();
            }
            break;
    }
    // Height and curve must be settled before Jump starts the flight.
    if (fx) fx->SetHeight(height);
    PlayIfAny(_animationStateStart);
    Jump();
}

// The three fixed jump types are ruled out first; any other type counts as a fan. It makes the
// character fall when its health threshold lies below the settings' MaxXP.
bool PhysicsJumpCurve::IsFallFan() const {
    switch (_typeJump) {
        case TypeObstaclePositiv::JumpSlide:
        case TypeObstaclePositiv::JumpBeams:
        case TypeObstaclePositiv::Jump:
            return false;
        default:
            return _obstaclePosition && _obstaclePosition->MoreThenPlayerHealth < Settings().MaxXP();
    }
}

void PhysicsJumpCurve::PlayIfAny(AnimationState state) {
    if (state != AnimationState::None) PlayAnimation(state);
}

void PhysicsJumpCurve::Jump() {
    // Lets the trampoline be triggered again in the new hop.
    _isAnimate = false;
    StartHop(_jumpCurve, [this](float progress) { return Fly(progress); });
}

TransformChanges PhysicsJumpCurve::Fly(float p) {
    // Progress can run slightly past 1. The clamped value keeps the path from overshooting the
    // target, while the raw one drives the thresholds below.
    const float a = Engine::Mathf::Clamp01(p);
    _progress = p;
    const Engine::Vector3 start = HopStart();
    Engine::Vector3 base = Engine::Vector3::Lerp(start, _target, a);
    // Outside beam jumps x follows the target directly, so steering shows at once. With start x 0,
    // target x 2 and progress 0.25, a beam jump is at 0.5 and the others at 2.
    if (_typeJump != TypeObstaclePositiv::JumpBeams) base.x = _target.x;
    const Engine::Vector3 arc = ArcOffset();
    if (Engine::Rigidbody* body = _rigidbody.Get()) {
        body->SetVelocity(Engine::Vector3::Zero());  // the flight alone moves the body
        body->MovePosition(base + arc);
    }
    const float x = _source ? _source->Position().x : base.x;
    // _defaultJumpTime is the share of the hop left when the landing clip starts: 0.3 means from
    // progress 0.7. The flag is set before the distance check, so a miss is not tried again on the
    // next step.
    if (!isJumpSecond && p >= 1.0f - _defaultJumpTime) {
        isJumpSecond = true;
        if (Engine::Mathf::Abs(x - CurrentLandingPoint().x) <= LANDING_NEAR_X)
            PlayIfAny(HasFurtherLanding() ? AnimationState::TrampolineGround : _animationStateEnd);
    }
    if (p >= MOVE_SIDE_PROGRESS && _typeJump != TypeObstaclePositiv::JumpBeams) {
        _isMoveSide = true;
        // A fall fan plays its end clip here if the landing cue above has not come first; the
        // shared flag prevents playing it twice.
        if (IsFallFan() && !isJumpSecond) {
            isJumpSecond = true;
            PlayIfAny(_animationStateEnd);
        }
    }
    if (p >= CAMERA_END_PROGRESS && _typeJump == TypeObstaclePositiv::JumpFan)
        SwitchCamera(PlayerStates::JumpEnd);
    if (p >= TRAMPOLINE_PROGRESS) TriggerTrampoline();
    // Comes after the other cues because Land may start a new hop or leave this state. The arc
    // returned below was computed before that.
    if (p >= 1.0f) Land();
    return TransformChanges(arc, Engine::Vector3::One());
}

void PhysicsJumpCurve::Land() {
    // With no ground below, normal movement takes over before landing damage or a further hop is
    // considered.
    if (!IsControllerGrounded()) {
        _stateSwitcher.SwitchState<PhysicsMovement>();
        return;
    }
    if (HasFurtherLanding()) {
        if (!NextLanding(_obstaclePosition->Damage)) return;
        // The last chance to trigger this landing's trampoline, as Jump clears _isAnimate. If Fly
        // already triggered it, this does nothing.
        TriggerTrampoline();
        // Checked after NextLanding has moved on, so the final timing applies to the hop toward
        // the last landing.
        if (!HasFurtherLanding()) _defaultJumpTime = jumpSecondFinallTime;
        Jump();
        return;
    }
    if (LandDead()) return;
    switch (_typeJump) {
        case TypeObstaclePositiv::JumpSlide:
            _stateSwitcher.SwitchState<SlideMovement>();
            return;
        case TypeObstaclePositiv::JumpBeams:
            _stateSwitcher.SwitchState<BeamRotateMovement>();
            return;
        default:
            break;
    }
    if (IsFallFan()) {
        PlayAnimation(AnimationState::FallFrontStandUp);
        _player.DamagePlayer(_obstaclePosition->Damage);
        // Checked a second time because the damage just dealt may have killed the character.
        if (LandDead()) return;
        // The state is kept while the character lies on the ground; the switch to running waits
        // for the timer.
        StartTimer("PhysicsJumpCurve.StandUp", FALL_FAN_STAND_UP, [this] {
            // Only a character still lying after this jump gets up.
            if (_stateSwitcher.GetCurrentState() != this || IsFlying()) return;
            PlayAnimation(AnimationState::Run);
            _stateSwitcher.SwitchState<PhysicsMovement>();
        });
        return;
    }
    PlayAnimation(AnimationState::Run);
    _stateSwitcher.SwitchState<PhysicsMovement>();
}

void PhysicsJumpCurve::TriggerTrampoline() {
    // The flag is set after a successful trigger, so the search repeats on later steps until a
    // trampoline is found and then stops for this hop.
    if (_isAnimate || !TriggerTrampolineBelow()) return;
    _isAnimate = true;
    if (_obstaclePosition && _obstaclePosition->isVibro)
        if (VibrationConfig* vibration = Settings().VibrationConfigTrampoline()) vibration->Vibrate();
}

void PhysicsJumpCurve::LogicUpdate() {
    // Fly sets the flag late in a hop and not for beam jumps, so the finger has no effect until
    // then.
    if (!_isMoveSide) return;
    const Jolvek::PlayerSettings& settings = Settings();
    const TouchInput* input = _touchInpit.Get();
    const float dt = Engine::Time::FixedDeltaTime();
    const float band = MovePhysics::SideFactor(input ? input->GetStartMouseDelta().x : 0.0f, settings);
    float offset = (input ? input->GetDelta().x : 0.0f) * band * settings.SpeedSideJump() * dt;
    Engine::Rigidbody* body = _rigidbody.Get();
    const Engine::Vector3 position = body ? body->Position() : Engine::Vector3::Zero();
    if (HasFurtherLanding()) {
        const float toward = CurrentLandingPoint().x - position.x;
        // The assist pulls at a constant rate whatever the distance; the near zone stops it from
        // flipping sides around the landing's x.
        if (Engine::Mathf::Abs(toward) > ASSIST_NEAR_X)
            offset += (toward > 0.0f ? 1.0f : -1.0f) * settings.JumpAssist() * dt;
    }
    const float x = Engine::Mathf::Clamp(position.x + offset, -settings.ClampX(), settings.ClampX());
    // The clamped x is what Fly uses for its next placement, so steering cannot carry the flight
    // off the track.
    _target.x = x;
    // In flight the flight body places the body (at the target's x).
    if (body && !IsFlying()) body->MovePosition(Engine::Vector3(x, position.y, position.z));
    if (_progress < 1.0f)
        ToRotateMovingForward(Engine::Vector3(offset, 0.0f, 0.0f), Engine::Vector3::Forward());
}

void PhysicsJumpCurve::LogicLateUpdate() {
    if (!_obstaclePosition || !_obstaclePosition->isRotate) return;
    CharacterRigBonesReference* rig = _player.RigBones();
    Engine::Transform* bone = rig ? rig->GetBoneTransform(CharacterBone::Root) : nullptr;
    if (!bone) return;
    // Progress 0.25 means 90 degrees, so a full hop makes one somersault. The blend factor reaches
    // 1 for frames of 1 ms or longer, and the bone then takes the angle directly.
    const float x = Engine::Mathf::Lerp(bone->LocalEulerAngles().x, _progress * 360.0f,
                                        Engine::Mathf::Clamp01(Engine::Time::DeltaTime() * 1000.0f));
    bone->SetLocalEulerAngles(Engine::Vector3(x, 0.0f, 0.0f));
}

void PhysicsJumpCurve::Stop() {
    // The flight ends first, so it no longer places the body once the next state takes over.
    StopFlight();
    UnsubscribeDeath();
    // Hands the body back to physics, whichever way the jump ended.
    if (Engine::Rigidbody* body = _player.GetRigitbody()) body->SetIsKinematic(false);
}
