#pragma once
// What the event system tells a handler about one pointer (a finger).
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RaycastResult.h"

namespace Engine {

class PointerEventData {
public:
    int PointerId() const { return _pointerId; }
    void SetPointerId(int id) { _pointerId = id; }
    // Screen pixels.
    Vector2 Position() const { return _position; }
    void SetPosition(Vector2 p) { _position = p; }
    // Movement since the previous event of this pointer.
    Vector2 Delta() const { return _delta; }
    void SetDelta(Vector2 d) { _delta = d; }
    Vector2 PressPosition() const { return _pressPosition; }
    void SetPressPosition(Vector2 p) { _pressPosition = p; }
    float ClickTime() const { return _clickTime; }
    void SetClickTime(float t) { _clickTime = t; }
    int ClickCount() const { return _clickCount; }
    void SetClickCount(int n) { _clickCount = n; }

    // The object that took the press, and the one that takes the drag.
    GameObject* PointerPress() const { return _pointerPress.Get(); }
    void SetPointerPress(GameObject* go) { _pointerPress = go; }
    GameObject* RawPointerPress() const { return _rawPointerPress.Get(); }
    void SetRawPointerPress(GameObject* go) { _rawPointerPress = go; }
    GameObject* PointerDrag() const { return _pointerDrag.Get(); }
    void SetPointerDrag(GameObject* go) { _pointerDrag = go; }

    const RaycastResult& PointerCurrentRaycast() const { return _currentRaycast; }
    void SetPointerCurrentRaycast(RaycastResult r) { _currentRaycast = std::move(r); }
    const RaycastResult& PointerPressRaycast() const { return _pressRaycast; }
    void SetPointerPressRaycast(RaycastResult r) { _pressRaycast = std::move(r); }

    bool EligibleForClick() const { return _eligibleForClick; }
    void SetEligibleForClick(bool v) { _eligibleForClick = v; }
    bool Dragging() const { return _dragging; }
    void SetDragging(bool v) { _dragging = v; }
    // A drag handler may switch the threshold off (at potential-drag time) to get
    // drag events from the first movement.
    bool UseDragThreshold() const { return _useDragThreshold; }
    void SetUseDragThreshold(bool v) { _useDragThreshold = v; }
    bool IsPointerMoving() const { return _delta.SqrMagnitude() > 0.0f; }

    // A handler that has dealt with the event may mark it.
    bool Used() const { return _used; }
    void Use() { _used = true; }
    void Reset() { _used = false; }

private:
    int _pointerId = 0;
    Vector2 _position, _delta, _pressPosition;
    float _clickTime = 0.0f;
    int _clickCount = 0;
    Ref<GameObject> _pointerPress, _rawPointerPress, _pointerDrag;
    RaycastResult _currentRaycast, _pressRaycast;
    bool _eligibleForClick = false;
    bool _dragging = false;
    bool _useDragThreshold = true;
    bool _used = false;
};

}  // namespace Engine
