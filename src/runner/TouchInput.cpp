/*
 * Turns the primary pointer into two independent readings, a continuous drag and discrete swipes.
 * Update samples the pointer once and passes the same values to Drag and then Swipe, each with its
 * own stored positions. The states poll the drag results through getters, while swipes are pushed
 * through SwipeEnd.
 */
#include "runner/TouchInput.h"

#include "core/settings/PlayerSettings.h"
#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/ui/EventSystem.h"
#include "runner/ManagerSettings.h"

void TouchInput::Start() {
    if (Jolvek::TouchSettings* settings = _touchSettings.Get()) settings->SetIsMovePlayer(true);
}

// The early returns leave every field as it was, so the getters keep reporting the last values
// read while input is blocked.
void TouchInput::Update() {
    const Jolvek::TouchSettings* touch = _touchSettings.Get();
    if (!touch || !touch->IsMovePlayer()) return;
    if (Engine::EventSystem::IsPointerOverGameObject()) return;
    if (!_playerTransform || !Engine::Camera::Main()) return;
    const bool pressed = Engine::Input::GetMouseButtonDown(0);
    const bool held = Engine::Input::GetMouseButton(0);
    const Engine::Vector3 mouse = Engine::Input::MousePosition();
    const Engine::Vector2 pointer(mouse.x, mouse.y);
    const Jolvek::PlayerSettings& settings = ManagerSettings::Player();
    Drag(pressed, held, pointer, settings);
    // Has to follow Drag, which writes the direction while held and zeroes it on release.
    if (!touch->IsHoldDown()) _direction = Engine::Vector3(0.0f, 0.0f, 1.0f);
    Swipe(pressed, held, pointer, settings);
}

void TouchInput::Drag(bool pressed, bool held, Engine::Vector2 p, const Jolvek::PlayerSettings& settings) {
    // Tested before held, so the touch-down frame only sets the start positions and yields no
    // drag.
    if (pressed) {
        _currentPosition = _startMousePos = _lastPosition = p;
        _isTouch = true;
    } else if (held) {
        _deltaPosition = p - _lastPosition;
        _lastPosition = _currentPosition = p;
        _delta = p - _startMousePos;
        _isTouch = true;
        // A frame's drag of (3, 4) normalises to x 0.6 and gives (0.6, 0, 1), which is not unit
        // length.
        _direction = Engine::Vector3(_deltaPosition.Normalized().x, 0.0f, 1.0f);
        const float limit = settings.MaxSpeedSide();
        // With a limit of 10, a drag of 25 becomes 10 and one of -4 stays -4.
        _touchOffset = Engine::Vector3(Engine::Mathf::Clamp(_deltaPosition.x, -limit, limit), 0.0f, 0.0f);
    } else {
        _isTouch = false;
        _delta = _startMousePos = _deltaPosition = Engine::Vector2();
        _touchOffset = _direction = Engine::Vector3::Zero();
        _lastPosition = _currentPosition;
    }
}

void TouchInput::Swipe(bool pressed, bool held, Engine::Vector2 p, const Jolvek::PlayerSettings& settings) {
    const Engine::Vector3 pointer(p.x, p.y, 0.0f);
    if (pressed) {
        _currentPositionSwipe = _lastPositionSwipe = pointer;
    } else if (held) {
        const float now = Engine::Time::GameTime();
        if (now - _timeSwipe < _durationSwipe) return;
        // The pause above skips position updates, so the first frame after it starts again from
        // the pointer. If a swipe ended at x 300 and the finger is now at 500, the delta is 0
        // instead of a false swipe of 200.
        if (_isSwipe) {
            _currentPositionSwipe = _lastPositionSwipe = pointer;
            _isSwipe = false;
        }
        _currentPositionSwipe = pointer;
        _swipeDelta = _currentPositionSwipe - _lastPositionSwipe;
        _lastPositionSwipe = _currentPositionSwipe;
        // Compares one frame's x movement, so a slow drag does not count however far it goes, and
        // vertical movement is ignored.
        if (Engine::Mathf::Abs(_swipeDelta.x) > settings.DeadZoneSwipe()) {
            SwipeEnd.Invoke(_swipeDelta.x > 0.0f ? 1.0f : -1.0f);
            _isSwipe = true;
            _swipeDelta = Engine::Vector3::Zero();
            _timeSwipe = now;
        }
    } else {
        _swipeDelta = Engine::Vector3::Zero();
        _lastPositionSwipe = _currentPositionSwipe;
    }
}
