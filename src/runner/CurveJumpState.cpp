/*
 * Carries a curve jump from the way it is given to its last landing. TakeWay fills the destination
 * and duration that StartHop reads, and StartHop records the start and the arc that the flight
 * body asks for through HopStart and ArcOffset. At a landing before the last, NextLanding moves
 * the index on and aims again, ready for another StartHop. StopFlight ends both animations
 * together.
 */
#include "runner/CurveJumpState.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "runner/AnimationState.h"
#include "runner/DeadState.h"
#include "runner/IPlayerStateSwitcher.h"
#include "runner/ManagerSettings.h"
#include "runner/PlayerHandler.h"

CurveJumpState::CurveJumpState(PlayerHandler& player, IPlayerStateSwitcher& stateSwitcher,
                               TouchInput* touchInput, CameraController* cameraController,
                               const Jolvek::PlayerSettings* playerSettings)
    : BaseState(player, stateSwitcher),
      _playerSettings(playerSettings),
      _cameraController(cameraController),
      _touchInpit(touchInput),
      _source(&player.GetTransform()),
      _rigidbody(player.GetRigitbody()),
      _playtime(std::make_unique<PureAnimation>(&player)) {}

const Jolvek::PlayerSettings& CurveJumpState::Settings() const {
    return ManagerSettings::OrDefault(_playerSettings);
}

// The rigidbody is fetched anew at each call and JumpFx until one is found, even when no way
// comes. Without a way it returns before the destination and duration are touched.
bool CurveJumpState::TakeWay(const Data& dataProvider) {
    _rigidbody = _player.GetRigitbody();
    if (!_fx) _fx = _player.GetComponent<JumpFx>();
    auto way = dataProvider ? dataProvider->GetData<std::shared_ptr<ObstaclePosition>>() : nullptr;
    if (!way) return false;
    _obstaclePosition = std::move(way);
    if (_obstaclePosition->MultiplyEnd.empty() && !_warnedNoLanding) {
        _warnedNoLanding = true;
        Engine::Log::Warningf("{}: a jump way without landing points flies to its end position", Name());
    }
    // Only y and z come from the way: from x 1 with an EndPosition of (0, 0, 5) the destination is
    // (1, 0, 5).
    const Engine::Vector3 here = _source ? _source->Position() : Engine::Vector3::Zero();
    _destination =
        Engine::Vector3(here.x, _obstaclePosition->EndPosition.y, _obstaclePosition->EndPosition.z);
    _duration = _obstaclePosition->Duration;
    return true;
}

// Without a way this is 1, so HasFurtherLanding is false and the first landing is also the last.
int CurveJumpState::LandingCount() const {
    if (!_obstaclePosition || _obstaclePosition->MultiplyEnd.empty()) return 1;
    return int(_obstaclePosition->MultiplyEnd.size());
}

// An index outside the list also gives EndPosition; without a way the current destination stands.
Engine::Vector3 CurveJumpState::LandingPoint(int index) const {
    if (!_obstaclePosition) return _destination;
    const auto& points = _obstaclePosition->MultiplyEnd;
    if (index >= 0 && index < int(points.size()))
        if (Engine::Transform* point = points[size_t(index)].Get()) return point->Position();
    return _obstaclePosition->EndPosition;
}

void CurveJumpState::AimAt(Engine::Vector3 point) {
    const float x = _source ? _source->Position().x : point.x;
    _destination = Engine::Vector3(x, point.y, point.z);
}

// _target keeps this hop's goal even if AimAt changes _destination later. The start is recorded
// before the body is handed to Play. Without a JumpFx the hop has no arc and runs flat.
void CurveJumpState::StartHop(const Engine::AnimationCurve& curve, PureAnimation::Body body) {
    _target = _destination;
    isJumpSecond = false;
    _hopStart = _source ? _source->Position() : Engine::Vector3::Zero();
    if (JumpFx* fx = _fx.Get())
        _arc = &fx->PlayAnimations(_source.Get(), _duration, curve);
    else
        _arc = nullptr;
    _playtime->Play(_duration, std::move(body));
}

Engine::Vector3 CurveJumpState::ArcOffset() const {
    // _arc is a plain pointer into the JumpFx, so _fx must be checked first: once that component
    // is gone, _arc must not be followed.
    if (!_fx || !_arc) return Engine::Vector3::Zero();
    return _arc->LastChanges().Position;
}

bool CurveJumpState::TriggerTrampolineBelow() {
    Engine::Collider* collider = _player.GetCollider();
    if (!collider) return false;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(collider->GetBounds().Center(), Engine::Vector3(0.0f, -1.0f, 0.0f), hit,
                                  RAYCAST_LENGHT, _player.GetLayerMask()))
        return false;
    Engine::Collider* found = hit.GetCollider();
    Engine::Animator* animator = found ? found->GetComponentInParent<Engine::Animator>() : nullptr;
    if (!animator) return false;
    // The trigger's name comes from the enumerator, so renaming Play would also change what the
    // trampoline's controller must contain.
    animator->SetTrigger(Engine::EnumValueName(AnimationState::Play));
    return true;
}

void CurveJumpState::StopFlight() {
    _playtime->Stop();
    if (_fx && _arc) _arc->Stop();
}

// Damage comes first because it can kill, and a dead character leaves the index and aim alone. The
// index then moves before the camera and aim, which both depend on it. With three points, the
// first landing makes it 1 and keeps the camera; the second makes it 2 and switches to JumpEnd.
bool CurveJumpState::NextLanding(int damage) {
    _player.DamagePlayer(damage);
    if (LandDead()) return false;
    ++_numberEndJump;
    if (!HasFurtherLanding()) SwitchCamera(PlayerStates::JumpEnd);
    AimAt(CurrentLandingPoint());
    return true;
}

// On true the state has already been switched, so the caller must not start another hop.
bool CurveJumpState::LandDead() {
    if (!_player.IsDead()) return false;
    _stateSwitcher.SwitchState<DeadState>();
    return true;
}

void CurveJumpState::SubscribeDeath() {
    // Heard, not acted on: the flight ends first (LandDead).
    _deadPlayer = _player.OnDeadPlayer.Subscribe([](PlayerHandler&) {});
}

void CurveJumpState::SwitchCamera(PlayerStates value) {
    if (CameraController* camera = _cameraController.Get()) camera->SwitchState(value);
}

void CurveJumpState::DisposeObject() {
    _deadPlayer.Unsubscribe();
    StopFlight();
}
