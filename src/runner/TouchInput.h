#pragma once
// The runner's touch input (a scene component of the game scene). Every frame
// it reads the primary pointer and keeps, for the character's states and
// movement strategies, the run direction, the per-frame sideways drag (clamped
// to PlayerSettings.MaxSpeedSide), the drag since touch-down and whether a
// finger is down; it also raises SwipeEnd for quick sideways swipes (more than
// PlayerSettings.DeadZoneSwipe pixels in one frame, at most one per
// _durationSwipe). Nothing is read while TouchSettings.IsMovePlayer is off,
// while the pointer is over an interface element, without a character
// transform or without a main camera.
//
// Direction: with TouchSettings.IsHoldDown off it is always (0, 0, 1); with it
// on it is (x of the normalised per-frame drag, 0, 1) while a finger is held,
// zero once lifted, and unchanged on the touch-down frame.
// PlayerSettings come from the game manager's record (the record's fallback
// values without one). On its first frame the component switches IsMovePlayer on.
#include <limits>

#include "core/settings/SettingsAssetRef.h"
#include "core/settings/TouchSettings.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Jolvek {
struct PlayerSettings;
}

class TouchInput : public Engine::Behaviour {
public:
    // +1 for a swipe to the right, -1 to the left.
    Engine::Event<float> SwipeEnd;

    // Set in the scene.
    void SetTouchSettings(Engine::AssetReference settings) {
        _touchSettings.SetReference(std::move(settings));
    }
    Jolvek::TouchSettings* TouchSettings() const { return _touchSettings.Get(); }

    Engine::Transform* PlayerTransform() const { return _playerTransform.Get(); }
    void SetPlayerTransform(Engine::Transform* t) { _playerTransform = t; }

    Engine::Vector3 GetDirection() const { return _direction; }
    // Exactly the zero vector: no steering input (no finger in hold-to-run mode).
    static bool IsNoDirection(Engine::Vector3 d) { return d.x == 0.0f && d.y == 0.0f && d.z == 0.0f; }
    // (the clamped per-frame drag x, 0, 0).
    Engine::Vector3 GetDelta() const { return _touchOffset; }
    // The pointer's movement since touch-down (z 0).
    Engine::Vector3 GetStartMouseDelta() const { return Engine::Vector3(_delta.x, _delta.y, 0.0f); }
    bool GetTouch() const { return _isTouch; }
    Engine::Vector3 GetSwipeDelta() const { return _swipeDelta; }
    float DurationSwipe() const { return _durationSwipe; }

    void Start() override;
    void Update() override;

private:
    void Drag(bool pressed, bool held, Engine::Vector2 pointer, const Jolvek::PlayerSettings& settings);
    void Swipe(bool pressed, bool held, Engine::Vector2 pointer, const Jolvek::PlayerSettings& settings);

    SettingsAssetRef<Jolvek::TouchSettings> _touchSettings;
    Engine::Vector2 _deltaPosition;
    Engine::Vector2 _delta;
    Engine::Vector2 _currentPosition;
    Engine::Vector2 _startMousePos;
    Engine::Vector2 _lastPosition;
    Engine::Vector3 _direction;
    Engine::Vector3 _touchOffset;
    Engine::Vector3 _swipeDelta;
    Engine::Vector3 _currentPositionSwipe;
    Engine::Vector3 _lastPositionSwipe;
    Engine::Ref<Engine::Transform> _playerTransform;
    bool _isTouch = false;
    bool _isSwipe = false;
    float _timeSwipe = -std::numeric_limits<float>::infinity();  // no swipe yet: no pause
    float _durationSwipe = 0.2f;
};
