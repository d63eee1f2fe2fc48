/*
 * Runs one aim as a small state machine: OnPlayAim moves None to Horizontal, the first tap moves
 * it to Vertical, and the second scores the shot and returns to None. Each sweep is a coroutine
 * that turns a progress value into a crosshair position within the canvas margins. _currentAim
 * carries the fixed coordinate from one step to the next, so it is set before the sweep that reads
 * it.
 */
#include "duels/AimController.h"

#include <cmath>

#include "duels/DuelSweep.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Timers.h"

namespace {

bool TouchBeganThisFrame() {
    // A mouse press and a touch in the same frame still make one tap, as Update calls Tap() once.
    if (Engine::Input::GetMouseButtonDown(0)) return true;
    for (const Engine::Touch& touch : Engine::Input::Touches())
        if (touch.phase == Engine::TouchPhase::Began) return true;
    return false;
}

}  // namespace

void AimController::MeasureArea() {
    // The size is taken once, so a later change of the canvas does not move the sweep limits.
    if (_initializedSize) return;
    _initializedSize = true;
    _sizeDeltaRect = _canvasRect ? _canvasRect->SizeDelta() : Engine::Vector2{};
    float w = _sizeDeltaRect.x, h = _sizeDeltaRect.y;
    _offsetX = {w * _offsetPercentX.x, w * _offsetPercentX.y};
    _offsetY = {h * _offsetPercentY.x, h * _offsetPercentY.y};
}

void AimController::SetShown(Engine::Transform* transform, bool shown) {
    if (transform) transform->GetGameObject().SetActive(shown);
}

void AimController::Start() {
    MeasureArea();
    // With _activateOnStart off, nothing is hidden or timed here and the aim waits for a call of
    // OnPlayAim().
    if (!_activateOnStart) return;
    SetShown(_aimTransform.Get(), false);
    SetShown(_aimPoint.Get(), false);
    Engine::Timers::After(_durationStart, [this] { OnPlayAim(); },
                          {.scene = GetGameObject().GetScene(), .owner = this});
}

void AimController::OnPlayAim() {
    if (_aimFightState != ::AimFightState::None) return;
    // Measured here too, so the limits are ready even if an aim is asked for before Start().
    MeasureArea();
    // A hide still pending from the last shot would otherwise blank the crosshair in the middle of
    // the new aim.
    _hideAim.Stop();
    if (_textHorizontal) _textHorizontal->SetActive(true);
    if (_textVertical) _textVertical->SetActive(false);
    SetShown(_aimPoint.Get(), true);
    SetShown(_aimTransform.Get(), true);
    SetShown(_lines.Get(), true);
    _aimFightState = ::AimFightState::Horizontal;
    float w = _sizeDeltaRect.x, h = _sizeDeltaRect.y;
    // The height is the upper limit of the later vertical sweep: h = 2000 with _offsetPercentY.x =
    // 0.1 gives 1800.
    SetAimPosition({w * _offsetPercentX.x, h - h * _offsetPercentY.x});
    _currentAim = {w * _offsetPercentX.x, h - h * _offsetPercentY.x, 0.0f};
    StartSweep(false);
}

void AimController::SetAimPosition(Engine::Vector2 position) {
    if (_aimTransform) _aimTransform->SetAnchoredPosition(position);
}

Engine::Vector2 AimController::AimPosition() const {
    return _aimTransform ? _aimTransform->AnchoredPosition() : Engine::Vector2{};
}

void AimController::StartSweep(bool vertical) {
    StopSweep();
    float w = _sizeDeltaRect.x, h = _sizeDeltaRect.y;
    std::function<void(float)> apply;
    if (vertical)
        apply = [this, h](float t) {
            // The y part of each offset is the margin at the low end and the x part the one at the
            // high end. On the other axis, w = 1000 with offsets 100 and 200 runs from 200 at t =
            // 0 to 900 at t = 1.
            SetAimPosition({_currentAim.x, _offsetY.y + t * (h - _offsetY.x - _offsetY.y)});
        };
    else
        apply = [this, w](float t) {
            SetAimPosition({_offsetX.y + t * (w - _offsetX.x - _offsetX.y), _currentAim.y});
        };
    // The sweep works on _timeCor and _arrowState through their addresses, so both outlive the
    // coroutine.
    _corArrow = StartCoroutine(DuelSweep::Run({&_timeCor, &_arrowState, _speed, std::move(apply), {}, {}}));
}

void AimController::StopSweep() {
    StopCoroutine(_corArrow);
    _corArrow = {};
}

void AimController::Update() {
    if (TouchBeganThisFrame()) Tap();
}

AimController::Shot AimController::ShotAt(float d) const {
    Shot shot;
    // Beyond the far limit the shot is a miss with all values 0. With the default range 0..50 and
    // threshold 1, a distance of 5 gives damage 0.9, impact 1 and punchStraight 2, while 20 gives
    // 0.6, 0 and 1.
    if (d > _distanceFight.y) return shot;
    float span = _distanceFight.y - _distanceFight.x;
    float r = span != 0.0f ? std::fabs((d - _distanceFight.x) / span - 1.0f) : 1.0f;
    // Also caps distances below the near limit: with range 10..50 and threshold 1, a distance of 5
    // gives 1.125, which becomes 1.
    if (r > _maxDamageThreshold) r = 1.0f;
    shot.damage = r;
    shot.impact = r > 0.65f ? 1 : 0;
    shot.punchStraight = r > 0.8f ? 2 : r > 0.5f ? 1 : 0;
    return shot;
}

float AimController::ScreenDistance() const {
    if (!_aimTransform || !_ringTransform) return 0.0f;
    Engine::Vector3 aim = _aimTransform->Position();
    Engine::Vector3 ring = _ringTransform->Position();
    // Without a main camera the distance is measured in world units instead of on the screen.
    if (const Engine::Camera* camera = Engine::Camera::Main()) {
        aim = camera->WorldToScreenPoint(aim);
        ring = camera->WorldToScreenPoint(ring);
    }
    return (aim - ring).Magnitude();
}

void AimController::Tap() {
    switch (_aimFightState) {
        case ::AimFightState::Horizontal: {
            StopSweep();
            // Set between the stop and the new start, so the vertical sweep finds 1 here and not
            // the progress at which the horizontal one was stopped.
            _timeCor = 1.0f;
            Engine::Vector2 at = AimPosition();
            _currentAim = {at.x, at.y, 0.0f};
            StartSweep(true);
            _aimFightState = ::AimFightState::Vertical;
            if (_textHorizontal) _textHorizontal->SetActive(false);
            if (_textVertical) _textVertical->SetActive(true);
            break;
        }
        case ::AimFightState::Vertical: {
            StopSweep();
            Shot shot = ShotAt(ScreenDistance());
            _damage = shot.damage;
            _impact = shot.impact;
            _punchStraight = shot.punchStraight;
            int gymDamage = _metaConfig ? _metaConfig->GetCurrentDamage() : 0;
            // The fraction is cut: strength 0.5 with a gym damage of 25 gives "-12". Without
            // _metaConfig the text is "-0".
            _praiseText = "-" + std::to_string(int(_damage * float(gymDamage)));
            // Set before the event, so a listener that asks for the state sees the aim as over.
            _aimFightState = ::AimFightState::None;
            OnStopAim.Invoke(_damage, _impact, _punchStraight, _praise, _praiseText);
            SetShown(_lines.Get(), false);
            if (_textHorizontal) _textHorizontal->SetActive(false);
            if (_textVertical) _textVertical->SetActive(false);
            _hideAim = Engine::Timers::After(_durationStop,
                                             [this] {
                                                 SetShown(_aimTransform.Get(), false);
                                                 SetShown(_aimPoint.Get(), false);
                                             },
                                             {.scene = GetGameObject().GetScene(), .owner = this});
            break;
        }
        case ::AimFightState::None:
            break;
    }
}
