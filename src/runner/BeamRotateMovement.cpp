/*
 * Rolls the character forward while swipes shift it sideways in single jumps. Start subscribes the
 * swipe, locks the camera's x and sets the movement; LogicUpdate drives forward, LogicLateUpdate
 * turns the hips, and Swipe runs whenever the input reports one. Stop has to undo the subscription
 * and the camera lock, or both would carry over into the next state.
 */
#include "runner/BeamRotateMovement.h"

#include <memory>

#include "engine/camera/FramingBody.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "runner/ManagerSettings.h"
#include "runner/MovePhysics.h"
#include "runner/PlayerHandler.h"
#include "runner/RotateForwardIdle.h"

BeamRotateMovement::BeamRotateMovement(PlayerHandler& player, IPlayerStateSwitcher& stateSwitcher,
                                       TouchInput* touchInput, CameraController* cameraController,
                                       const Jolvek::PlayerSettings* playerSettings)
    : BaseState(player, stateSwitcher),
      _playerSettings(playerSettings),
      _cameraController(cameraController),
      _touchInpit(touchInput),
      _speedForward(ManagerSettings::OrDefault(playerSettings).SpeedForwardBeamsRotate()),
      _clampRight(ManagerSettings::OrDefault(playerSettings).ClampX()),
      _clampLeft(-ManagerSettings::OrDefault(playerSettings).ClampX()),
      _speedRotate(ManagerSettings::OrDefault(playerSettings).RotateBeamsSpeed()) {}

// Does nothing when the controller, its virtual camera or the framing body is absent.
void BeamRotateMovement::SetCameraXDamping(float damping) const {
    CameraController* camera = _cameraController.Get();
    Engine::VirtualCamera* virtualCamera = camera ? camera->Camera() : nullptr;
    if (auto* body = virtualCamera ? virtualCamera->GetBody<Engine::FramingBody>() : nullptr)
        body->SetXDamping(damping);
}

void BeamRotateMovement::Start(Data dataProvider) {
    (void)dataProvider;
    PlayAnimation(AnimationState::Roll);
    SetRotate(std::make_shared<RotateForwardIdle>(_player.RootPlayer(), TURN_SPEED));
    // Drops a subscription left from an earlier Start, so one swipe cannot move the character
    // twice.
    _swipe.Unsubscribe();
    if (TouchInput* input = _touchInpit.Get())
        _swipe = input->SwipeEnd.Subscribe([this](float directionX) { Swipe(directionX); });
    if (CameraController* camera = _cameraController.Get()) camera->LockXPositionCamera();
    SetCameraXDamping(CAMERA_X_DAMPING);
    SetMovement(std::make_shared<MovePhysics>(_player.GetSurfaceSlider(), _touchInpit.Get(),
                                              _player.GetRigitbody(), _playerSettings));
}

void BeamRotateMovement::LogicUpdate() {
    ToRotateMovingForward(Engine::Vector3::Zero(), Engine::Vector3::Forward());
    // The side speed is 0 because sideways travel comes from Swipe alone.
    Movement(Engine::Vector3::Forward(), _speedForward, 0.0f);
}

void BeamRotateMovement::LogicLateUpdate() {
    const float dt = Engine::Time::DeltaTime();
    // Counts whole turns and is not reset by Start: at a speed of 1.5, two seconds add 3 turns, or
    // 1080 degrees.
    _timeRotate += dt * _speedRotate;
    CharacterRigBonesReference* bones = _player.RigBones();
    Engine::Transform* hips = bones ? bones->GetBoneTransform(CharacterBone::Hips) : nullptr;
    if (!hips) return;
    const float x = hips->LocalEulerAngles().x;
    // The blend factor reaches 1 for any step of a millisecond or more, so the hips then take the
    // target angle outright.
    hips->SetLocalEulerAngles(Engine::Vector3(
        Engine::Mathf::Lerp(x, _timeRotate * 360.0f, Engine::Mathf::Clamp01(dt * 1000.0f)), 0.0f, 0.0f));
}

void BeamRotateMovement::Swipe(float directionX) {
    Engine::Rigidbody* body = _player.GetRigitbody();
    if (!body) return;
    float a = ManagerSettings::OrDefault(_playerSettings).SwipeDeltaOffset() * directionX;
    const Engine::Vector3 position = body->Position();
    // With limits of ±2 and an offset of 1.5, a right swipe from 0 lands on 1.5, since 1.7 is
    // inside; the next would need 3.2 and is dropped whole, not shortened.
    if (position.x + a + SIDE_MARGIN > _clampRight || position.x + a - SIDE_MARGIN <= _clampLeft) a = 0.0f;
    body->SetPosition(position + Engine::Vector3::Right() * a);
}

void BeamRotateMovement::Stop() {
    _swipe.Unsubscribe();
    if (CameraController* camera = _cameraController.Get()) camera->NotLockXPositionCamera();
    // The damping goes to 0, not to a value remembered from before Start.
    SetCameraXDamping(0.0f);
}
