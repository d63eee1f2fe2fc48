#pragma once
// The runner camera (a scene component of the game scene). It drives one
// virtual camera that follows the character through a framing body, with a
// recomposer, a camera-offset extension and the two lock extensions
// (LockCameraX, LockCameraY). Each character state has its camera settings in
// GameCameraSettings; the controller picks them when the state machine
// switches state (by the state's class name) or a state asks for a value
// (SwitchState), and on every physics step, once set up, eases the rig toward
// them: each quantity by clamp01(fixed step x speed), the pan and the tracked
// offset always at 3; the framing body's z damping is set directly.
//
// A state or value without a settings entry keeps the settings in use (a
// warning names it once per value). Each change of settings is traced (kind
// "camera").
#include <optional>
#include <set>

#include "core/settings/CameraStateSettings.h"
#include "core/settings/GameCameraSettings.h"
#include "core/settings/PlayerStates.h"
#include "core/settings/SettingsAssetRef.h"
#include "engine/camera/CameraOffset.h"
#include "engine/camera/Recomposer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "runner/LockCameraX.h"
#include "runner/LockCameraY.h"
#include "runner/StateCamera.h"

class BaseState;
class PlayerHandler;
class PlayerSystem;
namespace Engine {
class FramingBody;
}

class CameraController : public Engine::Behaviour {
public:
    static constexpr float PAN_SPEED = 3.0f;
    static constexpr float TRACKED_OFFSET_SPEED = 3.0f;

    // Set in the scene.
    void SetRig(Engine::VirtualCamera* camera, Engine::Recomposer* recomposer,
                Engine::CameraOffset* cameraOffset) {
        _camera = camera;
        _recompreser = recomposer;
        _cameraOffset = cameraOffset;
    }
    void SetCameraStart(Engine::GameObject* cameraStart) { _cameraStart = cameraStart; }
    void SetGameCameraSettings(Engine::AssetReference settings) {
        _gameCameraSettings.SetReference(std::move(settings));
    }
    void SetMovementSystem(PlayerSystem* system);

    Engine::CameraOffset* CameraOffset() const { return _cameraOffset.Get(); }
    Engine::Recomposer* Recompreser() const { return _recompreser.Get(); }
    Engine::VirtualCamera* Camera() const { return _camera.Get(); }
    PlayerHandler* Player() const;
    StateCamera GetStateCamera() const { return _stateCamera; }
    PlayerStates CurrentState() const { return _currentState; }
    // The settings being eased toward (none before Setup or without entries).
    const CameraStateSettings* CameraSettings() const {
        return _cameraSettings ? &*_cameraSettings : nullptr;
    }

    // Called by the game flow right after the character is created; the spawn position is not used.
    void Setup(PlayerHandler* player, Engine::Vector3 spawnPosition);
    // A state asks for the settings of a value.
    void SwitchState(PlayerStates value);
    // The first settings entry whose key is value, or none.
    const CameraStateSettings* GetState(PlayerStates value) const;
    // The height follows the character smoothly again.
    void NotLockYPositionCamera();
    // A state that works its settings out itself (the drone ride) hands them on
    // each step: while their value is current they are the settings in use (not traced).
    void SetSettingsInUse(const CameraStateSettings& values);
    void LockXPositionCamera();
    void NotLockXPositionCamera();

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void OnStateChanged(BaseState& state);
    // Makes the entry (when there is one) the settings in use; traced.
    void Use(PlayerStates key, const CameraStateSettings* entry, const char* event);
    LockCameraY* YLock();
    Engine::FramingBody* FramingTransposer() const;

    Engine::Ref<Engine::CameraOffset> _cameraOffset;
    Engine::Ref<Engine::Recomposer> _recompreser;
    Engine::Ref<Engine::VirtualCamera> _camera;
    Engine::Ref<Engine::GameObject> _cameraStart;
    SettingsAssetRef<GameCameraSettings> _gameCameraSettings;
    Engine::Ref<PlayerSystem> _movementSystem;
    std::optional<CameraStateSettings> _cameraSettings;
    Engine::Ref<LockCameraY> _loackCameraY;
    Engine::Ref<LockCameraX> _lockCameraX;
    StateCamera _stateCamera = StateCamera::None;
    PlayerStates _currentState = PlayerStates::None;
    Engine::Ref<PlayerHandler> _player;
    std::set<PlayerStates> _warnedMissing;
    Engine::Subscription _stateChanged;
    Engine::Subscription _gameStart;
};
