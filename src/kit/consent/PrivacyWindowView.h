#pragma once
// One layout of the privacy popup (portrait or landscape): the dialog box with
// its header, description, two link buttons, the accept button and the app
// icon. Its buttons raise OnAcceptClicked, OnPrivacyLinkClicked and
// OnTermsLinkClicked. UpdateViewSize sizes the dialog box to its share of the
// window's own size, limited by MaxWidth / MaxHeight (a value below 1: no limit).
#include <limits>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace OrvantSDK {

class PrivacyWindowView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> _acceptButton, _privacyLinkButton, _termsLinkButton;
    Engine::Ref<Engine::RectTransform> _popupRect;
    Engine::Ref<Engine::Text> _headerText, _descriptionText, _privacyLinkText, _termsLinkText,
        _acceptButtonText;
    Engine::Ref<Engine::Image> _iconSource;
    float _widthRelativeToScreen = 0.9f, _heightRelativeToScreen = 0.9f;
    int _maxWidth = 0, _maxHeight = 0;

    void SetHeaderText(const std::string& text) { SetText(_headerText, text); }
    void SetDescriptionText(const std::string& text) { SetText(_descriptionText, text); }
    void SetPrivacyPolicyLinkText(const std::string& text) { SetText(_privacyLinkText, text); }
    void SetTermsLinkText(const std::string& text) { SetText(_termsLinkText, text); }
    void SetAcceptText(const std::string& text) { SetText(_acceptButtonText, text); }
    void SetAppIcon(Engine::SpritePtr image);

    Engine::Event<>& OnAcceptClicked() { return _onAcceptClicked; }
    Engine::Event<>& OnPrivacyLinkClicked() { return _onPrivacyLinkClicked; }
    Engine::Event<>& OnTermsLinkClicked() { return _onTermsLinkClicked; }

    int MaxWidth() const { return _maxWidth < 1 ? std::numeric_limits<int>::max() : _maxWidth; }
    int MaxHeight() const { return _maxHeight < 1 ? std::numeric_limits<int>::max() : _maxHeight; }
    void UpdateViewSize();

    void Awake() override;

private:
    static void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
        if (auto* t = label.Get()) t->SetText(text);
    }
    Engine::Event<> _onAcceptClicked, _onPrivacyLinkClicked, _onTermsLinkClicked;
    Engine::Subscriptions _clicks;
};

}  // namespace OrvantSDK
