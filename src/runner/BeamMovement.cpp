/*
 * Carries the character over a beam, from the way handed to Start until it runs off the end or
 * falls. Each LogicUpdate reads the body's position, moves it toward the way's start or along the
 * beam, and once on the beam lets Tilt work out the lean. A fall and a finished beam both switch
 * state from within that step. Start and Stop share the resetting of the fields, so a new per-beam
 * field has to be cleared in one of them.
 */
#include "runner/BeamMovement.h"

#include <any>
#include <cmath>

#include "core/flow/GameEvents.h"
#include "core/saves/Saves.h"
#include "core/ui/DataProvider.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "runner/FallMovementState.h"
#include "runner/IPlayerStateSwitcher.h"
#include "runner/IdleState.h"
#include "runner/ManagerSettings.h"
#include "runner/MoveBeam.h"
#include "runner/MovePoint.h"
#include "runner/PhysicsMovement.h"
#include "runner/PlayerHandler.h"
#include "runner/RotateForward.h"

namespace {
// The beam's surface once the character falls from it: nothing holds on to it.
std::shared_ptr<Engine::PhysicMaterial> SlideMaterial() {
    // The minimum combine lets the lower friction of the two touching surfaces count, so the zeros
    // here win whatever the character's own material is.
    auto material = std::make_shared<Engine::PhysicMaterial>(0.0f, 0.0f, 0.0f);
    material->SetFrictionCombine(Engine::PhysicMaterialCombine::Minimum);
    return material;
}
}  // namespace

// The invincible flag and the side speed are read once, so a later change to the saves or settings
// does not reach this object; Start reads the forward speed again.
BeamMovement::BeamMovement(PlayerHandler& player, IPlayerStateSwitcher& stateSwitcher, TouchInput* touchInput,
                           const Jolvek::PlayerSettings* playerSettings)
    : BaseState(player, stateSwitcher),
      _touchInpit(touchInput),
      _playerSettings(playerSettings),
      _speedSide(ManagerSettings::OrDefault(playerSettings).SpeedSideBeam()),
      _speedForward(ManagerSettings::OrDefault(playerSettings).SpeedForward()),
      _invincible(Modules::Saves::Saves::LevelComplete().Value() == 5 &&
                  Modules::Saves::Saves::ValueBeamFail().Value() == "beam_cant_fail") {}

const Jolvek::PlayerSettings& BeamMovement::Settings() const {
    return ManagerSettings::OrDefault(_playerSettings);
}

void BeamMovement::Start(Data dataProvider) {
    // Without data the way of the previous beam stays in use.
    if (dataProvider) _obstaclePosition = dataProvider->GetData<std::shared_ptr<ObstaclePosition>>();
    SetRotate(std::make_shared<RotateForward>(_player.RootPlayer(), TURN_SPEED));
    _anglePlayer = 0.0f;
    // The range ends before 2, so it yields -1, 0 or 1, and 0 counts as -1.
    _directionAngle = Engine::Random::Shared().Range(-1, 2) == 1 ? 1 : -1;
    GameEvents::OnBeamStart.Invoke(&_player);
    _IsStartPositoin = false;
    // An earlier beam leaves its SpeedForwardBeam here, so the approach speed has to be put back.
    _speedForward = Settings().SpeedForward();
    SetMovement(std::make_shared<MovePoint>(_player.GetSurfaceSlider(), _player.GetRigitbody()));
    if (Engine::Transform* root = _player.RootPlayer()) _rotateForward->SetPositionOld(root->Position());
}

void BeamMovement::LogicUpdate() {
    if (!_obstaclePosition) return;
    const ObstaclePosition& way = *_obstaclePosition;
    Engine::Rigidbody* body = _player.GetRigitbody();
    const Engine::Vector3 position = body ? body->Position() : _player.GetTransform().Position();
    // The flag latches: the strategy is swapped once per beam, and drifting away from the start
    // point does not undo it.
    if (!_IsStartPositoin && Engine::Vector3::Distance(position, way.StartPosition) < START_DISTANCE) {
        _IsStartPositoin = true;
        _speedForward = Settings().SpeedForwardBeam();
        PlayAnimation(AnimationState::BeamWalk);
        SetMovement(std::make_shared<MoveBeam>(_player.GetSurfaceSlider(), body, _obstaclePosition));
    }
    const Engine::Vector3 direction =
        _IsStartPositoin ? Engine::Vector3::Forward() : (way.StartPosition - position).Normalized();
    Movement(direction, _speedSide, _speedForward);
    if (_IsStartPositoin) {
        // After a fall the state is already switched; going on could reach the end check below and
        // switch a second time.
        if (Tilt(Engine::Vector3::Distance(position, way.EndPosition) < END_DISTANCE)) return;
    } else {
        ToRotateMovingForward(_movement ? _movement->CurrentOffset() : Engine::Vector3::Zero(),
                              Engine::Vector3::Forward());
    }
    if (position.z > way.EndPosition.z) {
        PlayAnimation(AnimationState::Run);
        _stateSwitcher.SwitchState<PhysicsMovement>();
    }
}

// Needs a way, which LogicUpdate has checked. The steps build on each other: change the angle,
// clamp it, take the new lean side, show it, then test for the fall.
bool BeamMovement::Tilt(bool nearEnd) {
    const Jolvek::PlayerSettings& s = Settings();
    const float dt = Engine::Time::DeltaTime();
    TouchInput* input = _touchInpit.Get();
    if (nearEnd) {
        // Drag and pull are ignored here and a tenth of the tilt goes each step, so 10 degrees
        // become 9, then 8.1.
        _anglePlayer += (0.0f - _anglePlayer) * 0.1f;
    } else {
        const float drag = input ? input->GetDelta().x : 0.0f;
        _anglePlayer -= s.InputSensitivityBeam(_anglePlayer) * drag * dt;
        // The pull follows its target gradually: a step of 0.02 closes 0.2 of the gap.
        _speedSideAngle +=
            (s.SidePullBeam(_anglePlayer) - _speedSideAngle) * Engine::Mathf::Clamp01(dt * 10.0f);
        if (!(input && input->GetTouch()))
            _anglePlayer += dt * s.SpeedAngleSideBeam() * float(_directionAngle);
        _anglePlayer += dt * _speedSideAngle * float(_directionAngle);
    }
    const float limit = s.AngleBeam();
    // With a limit of 30 the tilt stops at 29.8, so the fall test below never passes.
    if (_invincible) _anglePlayer = Engine::Mathf::Clamp(_anglePlayer, -(limit - 0.2f), limit - 0.2f);
    // The new side drives the next step's pull; a tilt of exactly 0 counts as +1.
    _directionAngle = _anglePlayer < 0.0f ? -1 : 1;
    if (Engine::Transform* root = _player.RootPlayer())
        root->SetRotation(Engine::Quaternion::Euler(Engine::Vector3(0.0f, 0.0f, _anglePlayer)));
    if (std::fabs(_anglePlayer) < limit) return false;
    if (Engine::Collider* beam = _obstaclePosition->ColliderObstacle.Get()) {
        beam->SetSharedMaterial(SlideMaterial());
        beam->SetEnabled(false);
    }
    PlayAnimation(_anglePlayer >= 0.0f ? AnimationState::BeamFallLeft : AnimationState::BeamFallRight);
    _stateSwitcher.SwitchState<FallMovementState>(
        std::make_shared<Modules::UI::DataProvider>(std::initializer_list<std::any>{false}));
    return true;
}

void BeamMovement::FinishLogic() {
    PlayAnimation(AnimationState::Idle);
    _stateSwitcher.SwitchState<IdleState>();
}

// Start does not clear the side pull, so without this the next beam would begin with the old one.
void BeamMovement::Stop() {
    _speedSideAngle = 0.0f;
    _IsStartPositoin = false;
    GameEvents::OnBeamStop.Invoke();
}
