#pragma once
// Turns free dragging of the store's page row into page steps: a fast flick
// or a drag past _triggerPercent of a page moves to the neighbouring page (a
// long drag several pages), anything less springs back; the row then glides
// to its target in _lerpTimeMilliSeconds (on the monotonic clock) while the
// row takes no input. Sits on the scroll view's object with a canvas group;
// owns the page index that the controller, the open-item buttons and the
// page dots follow. The index never leaves the page range: wrap-around
// snapping is not offered (_wrapAround is kept for the scene and ignored).
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Modules::Store {

class StoreScrollSnap : public Engine::Behaviour,
                        public Engine::IBeginDragHandler,
                        public Engine::IDragHandler,
                        public Engine::IEndDragHandler {
public:
    int _startingIndex = 0;
    bool _wrapAround = false;
    float _lerpTimeMilliSeconds = 200.0f;
    float _triggerPercent = 5.0f;
    float _triggerAcceleration = 1.0f;
    Engine::Ref<Engine::GameObject> _leftNavigationButton;
    Engine::Ref<Engine::GameObject> _rightNavigationButton;

    Engine::Event<int> OnChangeIndex;
    Engine::Event<> OnStartDrag;

    // Called by the store controller once the pages exist: takes the scroll
    // view, the canvas group, the row and its cell size, ends any glide, and
    // puts the row on the starting page.
    void Init();
    int CurrentIndex() const { return _actualIndex; }
    int CellIndex() const { return _cellIndex; }
    bool IsLerping() const { return _isLerping; }
    Engine::Vector2 TargetPosition() const { return _targetPosition; }

    void SnapToNext();
    void SnapToPrev();
    // Glides to page n, clamped to the page range.
    void SnapToIndex(int n);
    // Jumps to page n without a glide; an n outside the range keeps the page.
    void MoveToIndex(int n);

    // Active pages (direct children of the row with a layout element).
    int PageCount() const;
    // The last index the row can be aligned to.
    int MaxIndex() const;

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    Engine::Vector2 PositionOf(int index) const;
    void AnnounceIndex(int value);
    void StartLerp();
    void StopLerp();
    void SetNavigation(Engine::GameObject* button, bool active);

    int _actualIndex = 0;
    int _cellIndex = 0;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::RectTransform> _content;
    Engine::Vector2 _cellSize;
    Engine::Vector2 _targetPosition;
    bool _indexChangeTriggered = false;
    bool _isLerping = false;
    double _lerpStartedAt = 0.0;  // monotonic seconds
    Engine::Vector2 _releasedPosition;
};

}  // namespace Modules::Store
