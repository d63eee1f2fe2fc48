#pragma once
// An on-screen stick: a pointer pressed on it and dragged away from its
// centre gives a direction (x to the right, y upward, each axis in -1..1; the
// length is at most 1) scaled so that MovementRange canvas units are a full
// deflection. Releasing gives zero. The handle (optional) follows the finger
// within the range.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class OnScreenStick : public Behaviour,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IInitializePotentialDragHandler,
                      public IDragHandler {
public:
    float MovementRange() const { return _movementRange; }
    void SetMovementRange(float r) { _movementRange = r > 0 ? r : 1.0f; }
    RectTransform* Handle() const { return _handle.Get(); }
    void SetHandle(RectTransform* h) { _handle = h; }

    Vector2 Direction() const { return _direction; }
    float Horizontal() const { return _direction.x; }
    float Vertical() const { return _direction.y; }
    bool IsHeld() const { return _held; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnDisable() override;

private:
    void Follow(Vector2 screenPoint);
    float _movementRange = 50.0f;
    Ref<RectTransform> _handle;
    Vector2 _direction;
    Vector2 _handleStart;
    bool _held = false;
};

}  // namespace Engine
