/*
 * Scrolls a row of equally wide pages so that it comes to rest on a whole page. SnapToIndex picks
 * the page, announces it at once and starts a glide that LateUpdate carries out, while MoveToIndex
 * jumps there directly. Init must run first, as it finds the content and the cell width. During a
 * glide the canvas group lets no raycasts hit it; StopLerp restores them.
 */
#include "store/StoreScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/math/Mathf.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "store/StoreEvents.h"

namespace Modules::Store {

void StoreScrollSnap::Init() {
    _actualIndex = _startingIndex;
    _cellIndex = _startingIndex;
    _scrollRect = GetComponent<Engine::ScrollRect>();
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
    _content = _scrollRect ? _scrollRect->Content() : nullptr;
    auto* grid = _content ? _content->GetComponent<Engine::GridLayoutGroup>() : nullptr;
    _cellSize = grid ? grid->CellSize() : Engine::Vector2{};
    // A glide of an earlier opening is over.
    StopLerp();
    _indexChangeTriggered = false;
    if (!_content) return;
    _content->SetAnchoredPosition(PositionOf(_cellIndex));
    _content->SetSizeDelta({_cellSize.x * float(PageCount()), _content->SizeDelta().y});
    if (_startingIndex < PageCount()) MoveToIndex(_startingIndex);
}

int StoreScrollSnap::PageCount() const {
    if (!_content) return 0;
    int count = 0;
    // Only live, active children with a LayoutElement count as pages, which keeps out destroyed
    // pages still listed under the content.
    for (Engine::Transform* child : _content->Children())
        if (Engine::Ref<Engine::GameObject> page(&child->GetGameObject());
            page.IsAlive() && page->ActiveSelf() && page->GetComponent<Engine::LayoutElement>())
            ++count;
    return count;
}

// The last index at which the view is still filled: four pages of width 500 in a view 1000 wide
// give 4 - 2 = 2. It is negative when more pages fit than exist.
int StoreScrollSnap::MaxIndex() const {
    auto* own = dynamic_cast<Engine::RectTransform*>(&GetGameObject().GetTransform());
    float width = own ? own->GetRect().Width() : 0.0f;
    int fitting = _cellSize.x > 0.0f ? int(std::floor(width / _cellSize.x)) : 0;
    return PageCount() - fitting;
}

Engine::Vector2 StoreScrollSnap::PositionOf(int index) const {
    return {-_cellSize.x * float(index), _content ? _content->AnchoredPosition().y : 0.0f};
}

void StoreScrollSnap::SnapToNext() {
    OnStartDrag.Invoke();
    SnapToIndex(_cellIndex + 1);
}

void StoreScrollSnap::SnapToPrev() {
    OnStartDrag.Invoke();
    SnapToIndex(_cellIndex - 1);
}

// The lower limit of 0 keeps the clamp valid when MaxIndex is negative. _actualIndex moves by the
// same distance as _cellIndex, so it must be updated before _cellIndex is overwritten.
void StoreScrollSnap::SnapToIndex(int n) {
    n = std::clamp(n, 0, std::max(0, MaxIndex()));
    _actualIndex += n - _cellIndex;
    _cellIndex = n;
    AnnounceIndex(n);
    StartLerp();
}

// An index out of range keeps the current page, yet still announces it and puts the content back
// in place.
void StoreScrollSnap::MoveToIndex(int n) {
    if (n >= 0 && n <= MaxIndex()) {
        _actualIndex += n - _cellIndex;
        _cellIndex = n;
    } else {
        n = _cellIndex;
    }
    AnnounceIndex(n);
    if (_content) _content->SetAnchoredPosition(PositionOf(_cellIndex));
}

void StoreScrollSnap::SetNavigation(Engine::GameObject* button, bool active) {
    if (button && button->ActiveSelf() != active) button->SetActive(active);
}

void StoreScrollSnap::AnnounceIndex(int value) {
    SetNavigation(_leftNavigationButton.Get(), _actualIndex > 0);
    SetNavigation(_rightNavigationButton.Get(), _actualIndex < PageCount() - 1);
    Engine::Trace::Write("store", {{"event", "page"}, {"index", value}});
    OnChangeIndex.Invoke(value);
    StoreEvents::OnChangePageIndex.Invoke();
}

// The glide starts from where the content is now, so a release in the middle of a drag continues
// without a jump.
void StoreScrollSnap::StartLerp() {
    if (!_content) return;
    _releasedPosition = _content->AnchoredPosition();
    _targetPosition = PositionOf(_cellIndex);
    _lerpStartedAt = Engine::Clock::Monotonic();
    if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(false);
    _isLerping = true;
}

void StoreScrollSnap::StopLerp() {
    _isLerping = false;
    if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(true);
}

void StoreScrollSnap::OnBeginDrag(Engine::PointerEventData&) {
    OnStartDrag.Invoke();
}

void StoreScrollSnap::OnDrag(Engine::PointerEventData& eventData) {
    // Distance per millisecond: 30 units in a 0.01 second frame give 3. A zero frame time gives no
    // finite speed and is ignored. One fast moment is enough, as the flag holds until the drag
    // ends.
    float speed = std::fabs(eventData.Delta().x / (Engine::Time::DeltaTime() * 1000.0f));
    if (std::isfinite(speed) && speed > _triggerAcceleration) _indexChangeTriggered = true;
}

void StoreScrollSnap::OnEndDrag(Engine::PointerEventData& eventData) {
    if (!_content || _cellSize.x <= 0.0f) return;
    // Distance from the current page in page widths: on page 1 with width 500, a content x of -650
    // gives 0.3, or 30 percent.
    float offset =
        std::fabs((_content->AnchoredPosition().x + _cellSize.x * float(_cellIndex)) / _cellSize.x);
    bool change = _indexChangeTriggered || offset * 100.0f > _triggerPercent;
    _indexChangeTriggered = false;
    if (!change) {
        StartLerp();
        return;
    }
    int direction = eventData.PressPosition().x - eventData.Position().x > 0.0f ? 1 : -1;
    float whole = std::floor(offset);
    // A drag within one page width moves one step. Beyond that, the remainder must pass the
    // threshold to count: at 40 percent, 2.5 widths give 3 steps and 2.3 give 2.
    int steps =
        whole == 0.0f ? 1 : ((offset - whole) * 100.0f > _triggerPercent ? int(whole) + 1 : int(whole));
    SnapToIndex(_cellIndex + direction * steps);
}

void StoreScrollSnap::LateUpdate() {
    if (!_isLerping || !_content) return;
    double elapsedMs = (Engine::Clock::Monotonic() - _lerpStartedAt) * 1000.0;
    // A duration of zero or less finishes in a single frame; otherwise 100 ms of 200 give 0.5.
    float t = _lerpTimeMilliSeconds > 0.0f ? Engine::Mathf::Clamp01(float(elapsedMs) / _lerpTimeMilliSeconds)
                                           : 1.0f;
    Engine::Vector2 position = _content->AnchoredPosition();
    position.x = Engine::Mathf::Lerp(_releasedPosition.x, _targetPosition.x, t);
    _content->SetAnchoredPosition(position);
    if (std::fabs(position.x - _targetPosition.x) < 0.001f) StopLerp();
}

// A disabled object would not finish its glide, so raycasts are restored here.
void StoreScrollSnap::OnDisable() {
    StopLerp();
}

}  // namespace Modules::Store
