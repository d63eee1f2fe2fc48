#pragma once
// A scroll view: a content rectangle moved inside a viewport (the view's own
// rectangle unless set) by dragging, horizontally and/or vertically. Clamped
// keeps the content covering the viewport; Elastic lets it go past during the
// drag and springs back over Elasticity seconds afterwards; Unrestricted
// leaves it where it is dragged. The content follows the finger from where it
// was pressed (the drag threshold's distance included). Dragging stops at once
// on release (no inertia).
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* r) { _content = r; }
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* r) { _viewport = r; }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool v) { _horizontal = v; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool v) { _vertical = v; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType m) { _movementType = m; }
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float s) { _elasticity = s; }
    bool IsDragging() const { return _dragging; }

    // 0..1 per axis: 0 shows the content's left (bottom) edge, 1 its right (top) edge;
    // 0 when the content is no larger than the viewport.
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 p);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedOnAxis(0, v); }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedOnAxis(1, v); }
    void StopMovement() {}
    UIEvent<Vector2>& OnValueChanged() { return _onValueChanged; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnDisable() override { _dragging = false; }

private:
    // Content bounds in viewport space, grown to the viewport's size where smaller.
    Rect ContentBounds();
    Vector2 CalculateOffset(Vector2 delta);
    void SetNormalizedOnAxis(int axis, float value);
    void SetContentPosition(Vector2 p);

    Ref<RectTransform> _content, _viewport;
    bool _horizontal = true, _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _dragging = false;
    Vector2 _pointerStartLocal, _contentStartPosition;
    UIEvent<Vector2> _onValueChanged;
};

}  // namespace Engine
