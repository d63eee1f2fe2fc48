/*
 * Forwards button clicks to the view's own events and fits the dialog box to the window's current
 * size.
 */
#include "kit/consent/PrivacyWindowView.h"

#include <algorithm>

namespace OrvantSDK {

void PrivacyWindowView::Awake() {
    // The handler keeps a reference to a member event, so the subscription is held in _clicks, a
    // member of the same view.
    auto wire = [this](const Engine::Ref<Engine::Button>& button, Engine::Event<>& event) {
        if (auto* b = button.Get()) _clicks.Add(b->OnClick().Subscribe([&event] { event.Invoke(); }));
    };
    wire(_acceptButton, _onAcceptClicked);
    wire(_privacyLinkButton, _onPrivacyLinkClicked);
    wire(_termsLinkButton, _onTermsLinkClicked);
}

void PrivacyWindowView::SetAppIcon(Engine::SpritePtr image) {
    if (auto* icon = _iconSource.Get()) icon->SetSprite(std::move(image));
}

// Needs a current layout: a 400 by 800 window with shares of 0.5 and no limits gives 200 by 400.
void PrivacyWindowView::UpdateViewSize() {
    auto* own = dynamic_cast<Engine::RectTransform*>(&GetTransform());
    auto* popup = _popupRect.Get();
    if (!own || !popup) return;
    Engine::Rect rect = own->GetRect();
    // Cut to whole numbers; the product stays in float as the layout computes it.
    int width = int(std::min(rect.Width() * _widthRelativeToScreen, float(MaxWidth())));
    int height = int(std::min(rect.Height() * _heightRelativeToScreen, float(MaxHeight())));
    popup->SetSizeDelta({float(width), float(height)});
}

}  // namespace OrvantSDK
