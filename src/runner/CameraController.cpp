/*
 * Turns character states into camera settings and eases the rig toward them. A state change or a
 * direct request becomes a PlayerStates key, GetState looks up its entry, and Use copies that
 * entry into the settings FixedUpdate works from. SetMovementSystem has to come before Setup,
 * which subscribes to the system known at that moment.
 */
#include "runner/CameraController.h"

#include <string_view>

#include "core/flow/GameEvents.h"
#include "engine/camera/FramingBody.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/math/Mathf.h"
#include "runner/PlayerHandler.h"
#include "runner/PlayerSystem.h"

namespace {
// At a fixed step of 0.02, speed 3 closes 6% of the gap per step, and speed 50 or more closes it
// at once; the clamp prevents overshooting.
float Ease(float from, float to, float speed) {
    return from + (to - from) * Engine::Mathf::Clamp01(Engine::Time::FixedDeltaTime() * speed);
}
Engine::Vector3 Ease(Engine::Vector3 from, Engine::Vector3 to, float speed) {
    return from + (to - from) * Engine::Mathf::Clamp01(Engine::Time::FixedDeltaTime() * speed);
}
}  // namespace

void CameraController::SetMovementSystem(PlayerSystem* system) {
    _movementSystem = system;
}

PlayerHandler* CameraController::Player() const {
    return _player.Get();
}

Engine::FramingBody* CameraController::FramingTransposer() const {
    Engine::VirtualCamera* camera = _camera.Get();
    return camera ? camera->GetBody<Engine::FramingBody>() : nullptr;
}

// Looked up on first use and then kept; while no lock is found, each call tries again.
LockCameraY* CameraController::YLock() {
    if (!_loackCameraY)
        if (Engine::VirtualCamera* camera = _camera.Get())
            _loackCameraY = camera->GetComponent<LockCameraY>();
    return _loackCameraY.Get();
}

const CameraStateSettings* CameraController::GetState(PlayerStates value) const {
    if (const GameCameraSettings* settings = _gameCameraSettings.Get())
        for (const auto& entry : settings->CameraState())
            if (entry.StatePosition() == value) return &entry;
    return nullptr;
}

// Meant to run once: the positions set in the scene are offsets from the player and the spawn is
// added to them, so a second call would add it again.
void CameraController::Setup(PlayerHandler* player, Engine::Vector3) {
    _player = player;
    // Without a None entry no settings are in use, and FixedUpdate stays idle until a state with
    // an entry comes.
    Use(PlayerStates::None, GetState(PlayerStates::None), "setup");
    Engine::VirtualCamera* camera = _camera.Get();
    if (camera) {
        _lockCameraX = camera->GetComponent<LockCameraX>();
        if (LockCameraX* lock = _lockCameraX.Get()) lock->SetPlayer(player);
    }
    const Engine::Vector3 spawn = player ? player->GetTransform().Position() : Engine::Vector3::Zero();
    if (Engine::GameObject* start = _cameraStart.Get())
        start->GetTransform().SetPosition(start->GetTransform().Position() + spawn);
    GetTransform().SetPosition(GetTransform().Position() + spawn);
    // Must follow the move above, so that the held height includes the spawn's.
    if (LockCameraY* lock = YLock()) lock->m_YPosition = GetTransform().Position().y;
    if (camera) {
        camera->GetTransform().SetPosition(GetTransform().Position());
        camera->SetFollow(player ? &player->GetTransform() : nullptr);
    }
    if (PlayerSystem* system = _movementSystem.Get())
        _stateChanged = system->OnStateChanged.Subscribe([this](BaseState& state) { OnStateChanged(state); });
    // Opens FixedUpdate, which eases nothing before this.
    _stateCamera = StateCamera::Setup;
}

void CameraController::Start() {
    _gameStart = GameEvents::OnGameStart.Subscribe([this] {
        if (Engine::GameObject* start = _cameraStart.Get()) start->SetActive(false);
    });
}

// Both handlers capture this object, so they must not outlive it.
void CameraController::OnDestroy() {
    _stateChanged.Unsubscribe();
    _gameStart.Unsubscribe();
}

// The state's Name has to match an enumerator's spelling. A name that matches none leaves the
// settings alone and warns on every such switch, unlike a missing entry.
void CameraController::OnStateChanged(BaseState& state) {
    const std::string_view name = state.Name();
    if (name == Engine::EnumValueName(_currentState)) return;
    if (auto value = Engine::EnumFromName<PlayerStates>(name)) {
        Use(*value, GetState(*value), "switch");
        return;
    }
    Engine::Log::Warningf("Camera: no camera state for the character state '{}'", name);
}

void CameraController::SwitchState(PlayerStates value) {
    if (value == _currentState) return;
    Use(value, GetState(value), "switch");
}

void CameraController::Use(PlayerStates key, const CameraStateSettings* entry, const char* event) {
    if (!entry) {
        // The insert succeeds only the first time a key is missing. The current key stays as it
        // was, so a later request for the missing one looks it up again.
        if (_warnedMissing.insert(key).second)
            Engine::Log::Warningf("Camera: GameCameraSettings has no entry for {}; the settings in use stay",
                                  Engine::EnumValueName(key));
        return;
    }
    // A copy, so SetSettingsInUse can replace the values without touching the asset.
    _cameraSettings = *entry;
    _currentState = key;
    Engine::Trace::Write("camera", {{"event", event}, {"state", std::string(Engine::EnumValueName(key))}});
}

void CameraController::FixedUpdate() {
    if (_stateCamera != StateCamera::Setup || !_cameraSettings) return;
    const CameraStateSettings& s = *_cameraSettings;
    if (Engine::Recomposer* recomposer = _recompreser.Get()) {
        recomposer->SetFollowAttachment(
            Ease(recomposer->FollowAttachment(), s.ZoomFolowing(), s.SpeedZoomCamera()));
        recomposer->SetTilt(Ease(recomposer->Tilt(), s.TInt(), s.SpeedTInt()));
        recomposer->SetPan(Ease(recomposer->Pan(), s.Pan(), PAN_SPEED));
    }
    if (Engine::CameraOffset* offset = _cameraOffset.Get())
        offset->SetOffset(Ease(offset->Offset(), s.CameraOffset(), s.SpeedOffset()));
    if (Engine::FramingBody* body = FramingTransposer()) {
        body->SetTrackedObjectOffset(
            Ease(body->TrackedObjectOffset(), s.TrackedObjectOffset(), TRACKED_OFFSET_SPEED));
        body->SetZDamping(s.DampSpeed());
    }
}

// Values for a state that is no longer current are dropped, so a late call cannot override its
// successor's settings.
void CameraController::SetSettingsInUse(const CameraStateSettings& values) {
    if (_cameraSettings && values.StatePosition() == _currentState) _cameraSettings = values;
}

void CameraController::NotLockYPositionCamera() {
    if (LockCameraY* lock = YLock()) lock->m_isFollowY = false;
}

// With the flag on, LockCameraX leaves the raw x alone; with it off, it writes the player's x.
// Before Setup has found the lock, this does nothing.
void CameraController::LockXPositionCamera() {
    if (LockCameraX* lock = _lockCameraX.Get()) lock->m_isFollowX = true;
}

void CameraController::NotLockXPositionCamera() {
    if (LockCameraX* lock = _lockCameraX.Get()) lock->m_isFollowX = false;
}
