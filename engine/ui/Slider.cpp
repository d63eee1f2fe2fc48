/*
 * Holds a value within a range and mirrors it in the anchors of a fill and a handle. Pointer input
 * becomes a fraction in UpdateDrag, then a value through SetNormalizedValue, and ends in Set,
 * which clamps, stores, redraws and finally notifies.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/RectTransformUtility.h"

namespace Engine {

void Slider::SetMinValue(float v) {
    _minValue = v;
    Set(_value, true);
    // Set returns early when the value survives the new range, yet its fraction still shifts: 5 in
    // 0..10 is 0.5, but in 0..20 it is 0.25. The visuals therefore need their own update.
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    _maxValue = v;
    Set(_value, true);
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
    _wholeNumbers = v;
    Set(_value, true);
    UpdateVisuals();
}
void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::ClampValue(float v) const {
    // The minimum may be larger than the maximum, so the bounds are ordered before clamping.
    float lo = Mathf::Min(_minValue, _maxValue), hi = Mathf::Max(_minValue, _maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (_wholeNumbers) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    v = ClampValue(v);
    // Stops here if nothing changed, so a listener that sets the same value again does not cause
    // another event.
    if (v == _value) return;
    _value = v;
    UpdateVisuals();
    if (notify) _onValueChanged.Invoke(v);
}

float Slider::NormalizedValue() const {
    // An empty range has no meaningful fraction, so it reads as 0.
    if (Mathf::Approximately(_minValue, _maxValue)) return 0.0f;
    return Mathf::InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float v) {
    SetValue(Mathf::Lerp(_minValue, _maxValue, v));
}

void Slider::UpdateVisuals() {
    int axis = (_direction == Direction::LeftToRight || _direction == Direction::RightToLeft) ? 0 : 1;
    bool reverse = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    float n = NormalizedValue();
    if (RectTransform* fill = _fillRect.Get()) {
        Vector2 aMin = fill->AnchorMin(), aMax = fill->AnchorMax();
        // At a fraction of 0.3 the fill spans 0..0.3, or 0.7..1 when reversed. Anchors on the
        // other axis keep their values.
        if (reverse)
            aMin[axis] = 1.0f - n, aMax[axis] = 1.0f;
        else
            aMin[axis] = 0.0f, aMax[axis] = n;
        fill->SetAnchorMin(aMin);
        fill->SetAnchorMax(aMax);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        Vector2 aMin = handle->AnchorMin(), aMax = handle->AnchorMax();
        aMin[axis] = aMax[axis] = reverse ? 1.0f - n : n;
        handle->SetAnchorMin(aMin);
        handle->SetAnchorMax(aMax);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    auto* rt = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rt) return;
    int axis = (_direction == Direction::LeftToRight || _direction == Direction::RightToLeft) ? 0 : 1;
    bool reverse = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    Rect r = rt->GetRect();
    Vector2 local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, eventData.Position());
    float size = r.Size()[axis];
    if (size <= 0) return;
    // Rectangle and point are both relative to the pivot. For a rectangle from -100 to 100, a
    // local 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
    float t = Mathf::Clamp01((local[axis] - r.Position()[axis]) / size);
    SetNormalizedValue(reverse ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Without the threshold, small movements already count as a drag.
    eventData.SetUseDragThreshold(false);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) UpdateDrag(eventData);
}

}  // namespace Engine
