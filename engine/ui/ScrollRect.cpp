/*
 * Moves a content rectangle inside a viewport and reports its position as a fraction per axis.
 * Measurements start from ContentBounds, which expresses the content in the viewport's local
 * space, and moves end in SetContentPosition, which raises the change event. A drag records its
 * start in OnBeginDrag, OnDrag places the content relative to that start, and LateUpdate pulls
 * elastic content back once the dragging flag is cleared.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

RectTransform* ScrollRect::Viewport() const {
    if (_viewport) return _viewport.Get();
    return dynamic_cast<RectTransform*>(&GetTransform());
}

Rect ScrollRect::ContentBounds() {
    RectTransform* content = _content.Get();
    RectTransform* view = Viewport();
    if (!content || !view) return Rect{};
    auto corners = content->GetWorldCorners();
    view->Sync();
    Vector3 a = view->InverseTransformPoint(corners[0]), b = view->InverseTransformPoint(corners[2]);
    // Rotation or negative scale can swap the two opposite corners, so the minimum and maximum are
    // taken again on each axis.
    Rect bounds = Rect::MinMaxRect(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Max(a.x, b.x),
                                   Mathf::Max(a.y, b.y));
    Rect viewRect = view->GetRect();
    Vector2 pivot = content->Pivot();
    // Content smaller than the view is padded to its size, with the pivot sharing out the space.
    // With a view 100 high, content 60 high and pivot y 1, the excess of 40 all goes below, so the
    // content rests at the top; with pivot y 0 it rests at the bottom.
    for (int axis = 0; axis < 2; ++axis) {
        float excess = viewRect.Size()[axis] - bounds.Size()[axis];
        if (excess <= 0) continue;
        Vector2 pos = bounds.Position(), size = bounds.Size();
        pos[axis] -= excess * pivot[axis];
        size[axis] += excess;
        bounds = Rect(pos, size);
    }
    return bounds;
}

// Returns the correction that closes a gap after moving by delta. With a view of 0..100 and
// content of -20..180, a delta of 30 puts the minimum edge at 10, so the offset is -10. Disabled
// axes stay at zero.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) {
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted || !Viewport()) return offset;
    Rect bounds = ContentBounds();
    Rect view = Viewport()->GetRect();
    bool enabled[2] = {_horizontal, _vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        float min = bounds.Min()[axis] + delta[axis], max = bounds.Max()[axis] + delta[axis];
        float maxOffset = view.Max()[axis] - max, minOffset = view.Min()[axis] - min;
        if (minOffset < -0.001f)
            offset[axis] = minOffset;
        else if (maxOffset > 0.001f)
            offset[axis] = maxOffset;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 p) {
    RectTransform* content = _content.Get();
    // An unchanged position returns before the event, so listeners hear only real moves.
    if (!content || content->AnchoredPosition() == p) return;
    content->SetAnchoredPosition(p);
    _onValueChanged.Invoke(NormalizedPosition());
}

Vector2 ScrollRect::NormalizedPosition() {
    Vector2 out;
    if (!_content || !Viewport()) return out;
    Rect bounds = ContentBounds();
    Rect view = Viewport()->GetRect();
    for (int axis = 0; axis < 2; ++axis) {
        float range = bounds.Size()[axis] - view.Size()[axis];
        // With a view of 0..100 and bounds of -50..250, the range is 200 and the result is 50 /
        // 200 = 0.25. A range near zero gives 0 instead of a division by zero.
        out[axis] = range <= 0.001f ? 0.0f : (view.Min()[axis] - bounds.Min()[axis]) / range;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    // The axes move one after the other, so changing both raises the event twice, the first time
    // with the old y.
    SetNormalizedOnAxis(0, p.x);
    SetNormalizedOnAxis(1, p.y);
}

void ScrollRect::SetNormalizedOnAxis(int axis, float value) {
    RectTransform* content = _content.Get();
    if (!content || !Viewport()) return;
    Rect bounds = ContentBounds();
    Rect view = Viewport()->GetRect();
    float range = bounds.Size()[axis] - view.Size()[axis];
    // Inverts NormalizedPosition: 0.25 of a range of 200 puts the content's minimum edge 50 before
    // the view's. The value is not clamped.
    float wantedMin = view.Min()[axis] - value * range;
    float move = wantedMin - bounds.Min()[axis];
    if (Mathf::Abs(move) < 0.001f) return;
    Vector2 p = content->AnchoredPosition();
    p[axis] += move;
    SetContentPosition(p);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* view = Viewport();
    if (!IsActiveAndEnabled() || !_content || !view) return;
    _pointerStartLocal =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.PressPosition());
    _contentStartPosition = _content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* view = Viewport();
    if (!_dragging || !IsActiveAndEnabled() || !_content || !view) return;
    Vector2 local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.Position());
    Vector2 delta = local - _pointerStartLocal;
    // Working from the drag's start instead of the last event keeps earlier clamping from building
    // up as an error.
    Vector2 p = _contentStartPosition + delta;
    if (!_horizontal) p.x = _contentStartPosition.x;
    if (!_vertical) p.y = _contentStartPosition.y;
    Vector2 current = _content->AnchoredPosition();
    // CalculateOffset measures the content where it is now, so it needs the move from the current
    // position, not from the start.
    if (_movementType == MovementType::Clamped) p += CalculateOffset(p - current);
    SetContentPosition(p);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    _dragging = false;
}

void ScrollRect::LateUpdate() {
    if (_dragging || _movementType != MovementType::Elastic || !_content) return;
    Vector2 offset = CalculateOffset(Vector2::Zero());
    if (offset.SqrMagnitude() < 1e-6f) return;
    // With an elasticity of 0.1 and a frame of 0.02 seconds, a fifth of the remaining gap closes.
    // Zero or less snaps at once.
    float t = _elasticity <= 0 ? 1.0f : Mathf::Clamp01(Time::UnscaledDeltaTime() / _elasticity);
    Vector2 step = offset * t;
    // When less than half a unit would remain, the whole gap is closed; fractional steps alone
    // would only creep towards the edge.
    if ((offset - step).SqrMagnitude() < 0.25f) step = offset;
    SetContentPosition(_content->AnchoredPosition() + step);
}

}  // namespace Engine
