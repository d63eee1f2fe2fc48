/*
 * Tells a click from a drag with one flag, _dragged: the press clears it, drag events set it, and
 * the release reads it to choose between opening the panel and storing the position. Positions
 * stay in the rectangle's anchored units throughout, so a stored value goes back in unconverted.
 * Awake must have run before OnEnable, which falls back on the position captured there.
 */
#include "kit/core/DebugWidget.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace OrvantSDK {

void DebugWidget::Awake() {
    if (auto* rect = GetComponent<Engine::RectTransform>()) _initialPosition = rect->AnchoredPosition();
}

void DebugWidget::OnEnable() {
    GetGameObject().GetTransform().SetAsLastSibling();
    auto* rect = GetComponent<Engine::RectTransform>();
    if (!rect) return;
    // Both keys must exist; with one missing, the pair is ignored and the initial position is
    // used.
    if (Engine::PlayerPrefs::HasKey(PositionXKey) && Engine::PlayerPrefs::HasKey(PositionYKey))
        rect->SetAnchoredPosition(
            {Engine::PlayerPrefs::GetFloat(PositionXKey), Engine::PlayerPrefs::GetFloat(PositionYKey)});
    else
        rect->SetAnchoredPosition(_initialPosition);
}

void DebugWidget::OnPointerDown(Engine::PointerEventData&) {
    _dragged = false;
}

void DebugWidget::OnBeginDrag(Engine::PointerEventData&) {
    _dragged = true;
}

void DebugWidget::OnDrag(Engine::PointerEventData& eventData) {
    _dragged = true;
    auto* rect = GetComponent<Engine::RectTransform>();
    if (!rect) return;
    auto* canvas = GetComponentInParent<Engine::Canvas>();
    float scale = canvas && canvas->RootCanvas() ? canvas->RootCanvas()->ScaleFactor() : 1.0f;
    // Pointer movement is divided by the root canvas scale to keep the widget under the pointer:
    // at scale 2, a delta of 100 moves it 50 units. A zero or negative scale becomes 1, which
    // avoids dividing by zero.
    if (scale <= 0.0f) scale = 1.0f;
    rect->SetAnchoredPosition(rect->AnchoredPosition() + eventData.Delta() / scale);
}

void DebugWidget::OnPointerUp(Engine::PointerEventData&) {
    if (!_dragged) {
        OpenDebugPanel();
        return;
    }
    _dragged = false;
    auto* rect = GetComponent<Engine::RectTransform>();
    if (!rect) return;
    Engine::Vector2 position = rect->AnchoredPosition();
    Engine::PlayerPrefs::SetFloat(PositionXKey, position.x);
    Engine::PlayerPrefs::SetFloat(PositionYKey, position.y);
    Engine::PlayerPrefs::Save();
}

void DebugWidget::OpenDebugPanel() {
    if (_debugPanelTemplate.empty()) return;
    auto* canvas = GetComponentInParent<Engine::Canvas>();
    Engine::Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
    // Without a root canvas the panel is created with a null parent.
    Engine::Instantiate(_debugPanelTemplate, root ? &root->GetGameObject().GetTransform() : nullptr);
}

}  // namespace OrvantSDK
