/*
 * Turns pointer positions into a direction vector and moves the handle to match. A press records
 * where the handle rests, drags recompute the offset from the rectangle's centre, and release or
 * disabling puts the handle back and zeroes the direction. Drags without a preceding press are
 * ignored.
 */
#include "engine/ui/OnScreenStick.h"

#include "engine/ui/RectTransformUtility.h"

namespace Engine {

void OnScreenStick::Follow(Vector2 screenPoint) {
    auto* rt = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rt) return;
    Rect r = rt->GetRect();
    Vector2 local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint);
    // With a range of 50, a point 80 units right of centre gives offset (50, 0) and direction (1,
    // 0); 25 units up gives (0, 0.5).
    Vector2 offset = Vector2::ClampMagnitude(local - r.Center(), _movementRange);
    _direction = offset / _movementRange;
    _direction.x = Mathf::Clamp(_direction.x, -1.0f, 1.0f);
    _direction.y = Mathf::Clamp(_direction.y, -1.0f, 1.0f);
    if (RectTransform* h = _handle.Get()) h->SetAnchoredPosition(_handleStart + offset);
}

void OnScreenStick::OnPointerDown(PointerEventData& eventData) {
    // A second press while held must not record the displaced handle as its resting place.
    if (!_held && _handle) _handleStart = _handle->AnchoredPosition();
    _held = true;
    Follow(eventData.Position());
}

void OnScreenStick::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.SetUseDragThreshold(false);
}

void OnScreenStick::OnDrag(PointerEventData& eventData) {
    if (_held) Follow(eventData.Position());
}

void OnScreenStick::OnPointerUp(PointerEventData&) {
    if (_held && _handle) _handle->SetAnchoredPosition(_handleStart);
    _held = false;
    _direction = Vector2::Zero();
}

void OnScreenStick::OnDisable() {
    if (_held && _handle) _handle->SetAnchoredPosition(_handleStart);
    _held = false;
    _direction = Vector2::Zero();
}

}  // namespace Engine
