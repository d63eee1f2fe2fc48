/*
 * Carries out the ride as four phases (run up, mount, fly, dismount) tracked by two flags and two
 * optional end times. Start arms the first phase, and each phase clears its own mark when it hands
 * over to the next. LogicUpdate tests the marks in ride order, so a phase that ends can let the
 * next one begin within the same step. Each phase swaps in the mover or turner it needs before
 * using it. The mount and dismount blend the shared camera state, which is pushed to the camera
 * once the step is done.
 */
#include "runner/DroneMovement.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "runner/IPlayerStateSwitcher.h"
#include "runner/IdleState.h"
#include "runner/ManagerSettings.h"
#include "runner/MoveDrone.h"
#include "runner/MovePoint.h"
#include "runner/PlayerHandler.h"
#include "runner/RotateForward.h"
#include "runner/RotateForwardDrone.h"

namespace {
constexpr float RUN_TURN_SPEED = 1.1f;
constexpr float FLY_TURN_SPEED = 10.0f;

// Elapsed share of a phase of `duration` seconds ending at `end` (1 for a phase without length).
float Share(float duration, float end, float now, float* elapsed) {
    *elapsed = Engine::Mathf::Clamp(duration - (end - now), 0.0f, duration);
    // With a duration of 2, an end of 12 and a time of 10.5, the elapsed time is 2 - 1.5 = 0.5 and
    // the share 0.25. The clamp keeps a late step at 1, and the test for zero avoids a division by
    // it.
    return duration > 0.0f ? *elapsed / duration : 1.0f;
}
}  // namespace

// Speeds and side limits are copied here, so a later change in the settings does not reach this
// state. ClampX gives both limits: 3 would allow x from -3 to 3. The exact mover is built once
// because mounting and dismounting share it.
DroneMovement::DroneMovement(PlayerHandler& player, IPlayerStateSwitcher& stateSwitcher,
                             TouchInput* touchInput, CameraController* cameraController,
                             const Jolvek::PlayerSettings* playerSettings)
    : BaseState(player, stateSwitcher),
      _touchInput(touchInput),
      _cameraController(cameraController),
      _playerSettings(playerSettings),
      _speedSide(ManagerSettings::OrDefault(playerSettings).SpeedSide()),
      _speedForward(ManagerSettings::OrDefault(playerSettings).SpeedForward()),
      _clampRight(ManagerSettings::OrDefault(playerSettings).ClampX()),
      _clampLeft(-ManagerSettings::OrDefault(playerSettings).ClampX()),
      _moveVertical(std::make_shared<MoveExact>(player.GetRigitbody())) {
    _cameraState.SetStatePosition(PlayerStates::DroneMovement);
}

// Falls back to default settings when the drone is gone or has none. The fallback is static
// because a reference to it is returned and must outlive the call.
const Jolvek::ObstacleDroneSettings& DroneMovement::DroneSettings() const {
    static const Jolvek::ObstacleDroneSettings fallback;
    const DroneObstacle* drone = _obstacle.Get();
    const Jolvek::ObstacleDroneSettings* settings = drone ? drone->Settings() : nullptr;
    return settings ? *settings : fallback;
}

// The flight asks for its animation on every step. Idle, fly, fly reaches PlayAnimation twice, so
// a running animation is not requested again.
void DroneMovement::Play(AnimationState state) {
    if (state == _lastAnim) return;
    _lastAnim = state;
    PlayAnimation(state);
}

void DroneMovement::PushCamera() {
    if (CameraController* camera = _cameraController.Get()) camera->SetSettingsInUse(_cameraState);
}

void DroneMovement::Start(Data dataProvider) {
    // The way holds a provider of its own, and the drone is looked up in that inner one. Either
    // may be absent: without the way LogicUpdate does nothing, while without the drone the ride
    // goes on with fallback settings.
    _obstacleData = dataProvider ? dataProvider->GetData<std::shared_ptr<ObstaclePosition>>() : nullptr;
    _obstacle = _obstacleData && _obstacleData->dataProvider
                    ? _obstacleData->dataProvider->GetData<Engine::Ref<DroneObstacle>>()
                    : Engine::Ref<DroneObstacle>();
    SetMovement(std::make_shared<MovePoint>(_player.GetSurfaceSlider(), _player.GetRigitbody()));
    SetRotate(std::make_shared<RotateForward>(_player.RootPlayer(), RUN_TURN_SPEED));
    if (Engine::Transform* root = _player.RootPlayer()) _rotateForward->SetPositionOld(root->Position());
    // The camera's own entry is fetched once, at the first start that finds a camera, and the flag
    // is set even when no entry exists. The run values must be copied after it, since the
    // assignment replaces the whole state.
    if (!_cameraStateLooked)
        if (CameraController* camera = _cameraController.Get()) {
            _cameraStateLooked = true;
            if (const CameraStateSettings* entry = camera->GetState(PlayerStates::DroneMovement))
                _cameraState = *entry;
        }
    CameraStateSettings::CopyValues(_cameraState, DroneSettings().CameraSettingsRun());
    // Marks are reset together, so a ride that was left halfway starts again from the run-up.
    _runTowards = true;
    _flying = false;
    _mountEndTime.reset();
    _dismountEndTime.reset();
}

void DroneMovement::LogicUpdate() {
    // Without its way (no data) the ride has nowhere to go.
    if (!_obstacleData) return;
    const float now = Engine::Time::GameTime();
    Engine::Rigidbody* body = _player.GetRigitbody();
    // Read once before the phases, so the flight compares its end point with where the character
    // stood when the step began.
    const Engine::Vector3 position = body ? body->Position() : _player.GetTransform().Position();
    if (_runTowards) RunTowards(position);
    if (_mountEndTime) Mount(now);
    // A hovering step ends here. Fly has then pushed the camera itself, and no dismount can be
    // pending while the flight flag is set.
    if (_flying && !Fly(now, position)) return;
    if (_dismountEndTime) Dismount(now);
    // The dismount may have switched to another state just above. Without this test the drone's
    // camera settings would be pushed over those of the new state.
    if (_stateSwitcher.GetCurrentState() == this) PushCamera();
}

void DroneMovement::RunTowards(Engine::Vector3 position) {
    const Engine::Vector3 d = _obstacleData->StartPosition - position;
    // The distance counts all three axes, so a difference in height alone can keep the character
    // running.
    if (d.Magnitude() < MOUNT_DISTANCE) {
        _runTowards = false;
        _mountEndTime = Engine::Time::GameTime() + DroneSettings().MountDuration();
        if (Engine::Rigidbody* body = _player.GetRigitbody()) body->SetVelocity(Engine::Vector3::Zero());
        TurnGravityOff();
        // From here Movement is given a target position instead of a direction, which is why the
        // mount passes zero speeds.
        SetMovement(_moveVertical);
        if (Engine::Transform* root = _player.RootPlayer())
            _rotateForward->SetPositionOld(root->Position() + Engine::Vector3::Back());
        Play(AnimationState::DroneMount);
        return;
    }
    // The run-up takes half the forward and twice the side speed: a forward speed of 5 becomes
    // 2.5.
    Movement(d.Normalized(), _speedForward * 0.5f, _speedSide * 2.0f);
    ToRotateMovingForward(_movement ? _movement->CurrentOffset() : Engine::Vector3::Zero(),
                          Engine::Vector3::Forward());
}

void DroneMovement::Mount(float now) {
    const Jolvek::ObstacleDroneSettings& s = DroneSettings();
    // The return is required: the end time has just been cleared, and reading the empty optional
    // below would be undefined.
    if (now > *_mountEndTime) {
        _mountEndTime.reset();
        StartFlying();
        return;
    }
    float e = 0.0f;
    const float t = Share(s.MountDuration(), *_mountEndTime, now, &e);
    // The height curve is read by the share from 0 to 1, but the forward curve below by elapsed
    // seconds. Both are added to the fixed start point, so errors do not build up from step to
    // step.
    const float elevation = s.ElevationDuringMount(t);
    CameraStateSettings::LerpValues(_cameraState, s.CameraSettingsRun(), s.CameraSettingsDrone(), t);
    const Engine::Vector3 start = _obstacleData->StartPosition;
    Movement(Engine::Vector3(start.x, start.y + elevation, start.z + s.PositionDuringMount(e)), 0.0f, 0.0f);
    ToRotateMovingForward(Engine::Vector3::Back(), Engine::Vector3::Forward());
}

void DroneMovement::StartFlying() {
    const Jolvek::ObstacleDroneSettings& s = DroneSettings();
    _flying = true;
    Play(AnimationState::DroneIdle);
    SetMovement(std::make_shared<MoveDrone>(_player.GetSurfaceSlider(), _touchInput.Get(),
                                            _player.GetRigitbody(), _playerSettings));
    // The callback captures a reference to the player instead of this state, and tests it on each
    // call before touching the animations.
    SetRotate(std::make_shared<RotateForwardDrone>(
        _player.RootPlayer(), FLY_TURN_SPEED, [player = Engine::Ref<PlayerHandler>(&_player)](float turn) {
            if (!player) return;
            if (PlayerAnimations* animations = player->ToPlayerAnimations())
                animations->ChangeFloatValueAnimation(AnimationParametrs::DroneTurn, turn);
        }));
    if (Engine::Transform* root = _player.RootPlayer()) _rotateForward->SetPositionOld(root->Position());
    DroneObstacle* drone = _obstacle.Get();
    if (!drone) return;
    // A drone rig without the hands trigger in its controller just stays as it is.
    if (Engine::Animator* animator = drone->DroneAnimator())
        if (animator->HasParameter("Hands")) animator->SetTrigger("Hands");
    Engine::GameObject* rig = drone->DroneRig();
    CharacterRigBonesReference* bones = _player.RigBones();
    Engine::Transform* hand = bones ? bones->GetBoneTransform(CharacterBone::Finger_b_00_R) : nullptr;
    // Flying does not depend on the visible drone: without a rig or a hand bone the ride continues
    // and only the attachment is left out.
    if (!rig || !hand) return;
    // The parent must change before the tween starts, because the target is a local position and
    // has to be measured from the hand.
    rig->GetTransform().SetParent(hand);
    Engine::Tweens::LocalMove(rig->GetTransform(), s.DroneInHandLocalPosition(), s.DroneAlignDuration());
}

bool DroneMovement::Fly(float now, Engine::Vector3 position) {
    // Only z decides, and it is tested before the finger, so a character already past the end
    // dismounts even while hovering.
    if (position.z > _obstacleData->EndPosition.z) {
        StartDismount(now);
        return true;
    }
    TouchInput* input = _touchInput.Get();
    if (!(input && input->GetTouch())) {
        Play(AnimationState::DroneIdle);
        ToRotateMovingForward(_movement ? _movement->CurrentOffset() : Engine::Vector3::Zero(),
                              Engine::Vector3::Forward());
        // Returning false makes LogicUpdate skip its own push, so the camera is updated here.
        PushCamera();
        return false;
    }
    Play(AnimationState::DroneFly);
    const Engine::Vector3 direction = TouchDirection(input);
    // The drone settings have no side speed of their own: the run's steers.
    Movement(direction, DroneSettings().SpeedForward(), _speedSide);
    // The offset must be read after Movement, since both the side clamp and the turn work with
    // this step's displacement.
    const Engine::Vector3 offset = _movement ? _movement->CurrentOffset() : Engine::Vector3::Zero();
    ClampBodyX(_clampLeft, _clampRight, offset);
    ToRotateMovingForward(offset, direction);
    if (Engine::Rigidbody* body = _player.GetRigitbody()) body->SetVelocity(Engine::Vector3::Zero());
    return true;
}

void DroneMovement::StartDismount(float now) {
    _flying = false;
    _dismountEndTime = now + DroneSettings().DismountDuration();
    SetMovement(_moveVertical);
    if (DroneObstacle* drone = _obstacle.Get())
        if (Engine::GameObject* rig = drone->DroneRig()) {
            Engine::Transform& transform = rig->GetTransform();
            // Back under the drone first, so the local rotation and height below are measured from
            // it and no longer from the moving hand. With the cubic ease the rig has covered only
            // an eighth of its rise at half time.
            transform.SetParent(&drone->GetTransform());
            Engine::Tweens::LocalRotate(transform, Engine::Vector3::Zero(), RIG_ROTATE_DURATION);
            Engine::Tweens::LocalMoveY(transform, RIG_RISE_HEIGHT, RIG_RISE_DURATION)
                .SetEase(Engine::Ease::InCubic);
        }
    Play(AnimationState::DroneDismount);
}

void DroneMovement::Dismount(float now) {
    const Jolvek::ObstacleDroneSettings& s = DroneSettings();
    if (now > *_dismountEndTime) {
        _dismountEndTime.reset();
        // Gravity returns before the switch, and the return keeps the cleared end time from being
        // read below.
        TurnGravityOn();
        Play(AnimationState::Idle);
        _stateSwitcher.SwitchState<IdleState>();
        return;
    }
    float e = 0.0f;
    const float t = Share(s.DismountDuration(), *_dismountEndTime, now, &e);
    CameraStateSettings::LerpValues(_cameraState, s.CameraSettingsDrone(), s.CameraSettingsRun(), t);
    Engine::Rigidbody* body = _player.GetRigitbody();
    const Engine::Vector3 at = body ? body->Position() : _player.GetTransform().Position();
    // Only the height is driven; x and z stay where the flight ended. The curve is added to the
    // start point's height, not the end point's: a start at 1 and a curve value of 2 give 3.
    Movement(Engine::Vector3(at.x, _obstacleData->StartPosition.y + s.ElevationDuringDismount(t), at.z), 0.0f,
             0.0f);
}
