/*
 * Awake resolves the services and fills both windows before either is chosen. UpdateLayout, run
 * from Start and from the screen events, then picks one by the width of the rectangle that
 * FitSafeArea has just fitted, and moves the button listeners to it. _currentActiveWindow carries
 * the choice from one layout to the next, and OnAccept hands the tap to the privacy service.
 */
#include "kit/consent/PrivacyPolicyController.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

void PrivacyPolicyController::Awake() {
    auto& locator = Orvant::ServiceLocator();
    _privacyPolicyService = locator.Resolve<IPrivacyPolicyService>();
    _privacyPolicyTexts = locator.Resolve<PrivacyPolicyTexts>();
    if (!_privacyPolicyTexts)
        _privacyPolicyTexts = std::make_shared<PrivacyPolicyTexts>(PrivacyPolicyTexts::Defaults());
    _screenOrientationService = locator.Resolve<IScreenOrientationService>();
    _screenUtility = locator.Resolve<ScreenUtility>();

    if (auto* scaler = _canvasScaler.Get()) {
        scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ConstantPixelSize);
        // At 320 dpi the factor is 2, so a full-width rectangle on a 1080-pixel screen measures
        // 540 units and passes the default landscape threshold of 481; at 480 dpi the factor is 3
        // and the same screen gives 360.
        scaler->SetScaleFactor(Engine::Screen::Dpi() / 160.0f);
    }
    if (_screenOrientationService) {
        _screenChanges.Add(_screenOrientationService->OnOrientationChanged().Subscribe(
            [this](Engine::ScreenOrientation) { UpdateLayout(); }));
        _screenChanges.Add(_screenOrientationService->OnScreenSizeChanged().Subscribe(
            [this](Engine::Vector2) { UpdateLayout(); }));
    }

    const auto& texts = *_privacyPolicyTexts;
    // Without a privacy service both flags are false, which selects the default description.
    bool tcfNeeded = _privacyPolicyService && _privacyPolicyService->IsTcfGdprNeeded();
    bool accepted = _privacyPolicyService && _privacyPolicyService->IsGdprAccepted();
    _description = !tcfNeeded ? texts.DefaultDescription
                   : accepted ? texts.DefaultToTcfDescription
                              : texts.TcfDescription;
    const std::string& iconName = Orvant::Settings().AppIconTexture();
    // The app icon covers its whole texture (icons are 512 pixels square), its pivot in the middle.
    Engine::SpritePtr icon =
        iconName.empty() ? _defaultIcon : Engine::Sprite::Create(iconName, Engine::Rect(0, 0, 512, 512));
    for (auto* window : {_portraitWindow.Get(), _landscapeWindow.Get()}) {
        if (!window) continue;
        window->SetHeaderText(texts.Header);
        window->SetDescriptionText(_description);
        window->SetPrivacyPolicyLinkText(texts.PrivacyPolicyLinkText);
        window->SetTermsLinkText(texts.TermsOfUseLinkText);
        window->SetAcceptText(texts.AcceptButton);
        window->SetAppIcon(icon);
    }
}

void PrivacyPolicyController::FitSafeArea() {
    auto* rect = _safeAreaRect.Get();
    if (!rect || !_screenUtility) return;
    Insets insets = _screenUtility->GetScreenInsets();
    float width = float(Engine::Screen::Width()), height = float(Engine::Screen::Height());
    // A zero screen size would divide by zero below, so the previous anchors stay.
    if (width <= 0 || height <= 0) return;
    // Insets become fractions of the screen, whatever their sign: on a height of 2400, a bottom
    // inset of 120 puts the lower anchor at 0.05 and a top inset of -96 puts the upper one at
    // 0.96.
    rect->SetAnchorMin({std::fabs(float(insets.Left) / width), std::fabs(float(insets.Bottom) / height)});
    rect->SetAnchorMax(
        {1.0f - std::fabs(float(insets.Right) / width), 1.0f - std::fabs(float(insets.Top) / height)});
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
}

void PrivacyPolicyController::UpdateLayout() {
    FitSafeArea();
    // The new anchors must be laid out before the width is read below, or the choice would rest on
    // the old size.
    Engine::Canvas::ForceUpdateCanvases();
    auto* safeArea = _safeAreaRect.Get();
    bool landscape = safeArea && safeArea->GetRect().Width() >= float(_landscapeStartWidth);
    PrivacyWindowView* wanted = landscape ? _landscapeWindow.Get() : _portraitWindow.Get();
    if (!wanted) return;
    // The shown window keeps its listeners; subscribing again would make one tap fire twice.
    if (wanted == _currentActiveWindow.Get()) {
        wanted->UpdateViewSize();
        return;
    }
    _windowListeners.Clear();
    if (auto* previous = _currentActiveWindow.Get()) previous->GetGameObject().SetActive(false);
    _currentActiveWindow = Engine::Ref<PrivacyWindowView>(wanted);
    wanted->UpdateViewSize();
    wanted->GetGameObject().SetActive(true);
    _windowListeners.Add(wanted->OnAcceptClicked().Subscribe([this] { OnAccept(); }));
    _windowListeners.Add(wanted->OnPrivacyLinkClicked().Subscribe([this] {
        if (_privacyPolicyService) _privacyPolicyService->OpenPrivacyPolicyLink();
    }));
    _windowListeners.Add(wanted->OnTermsLinkClicked().Subscribe([this] {
        if (_privacyPolicyService) _privacyPolicyService->OpenTermsOfUseLink();
    }));
}

void PrivacyPolicyController::OnAccept() {
    if (!_privacyPolicyService) return;
    // Whether the TCF wording is needed is asked before the popup's acceptance changes anything.
    bool tcfNeeded = _privacyPolicyService->IsTcfGdprNeeded();
    _privacyPolicyService->AcceptPrivacyPolicy();
    if (tcfNeeded) _privacyPolicyService->AcceptTcfPrivacyPolicy();
}

// The handlers capture this, and the orientation service can outlive the component, so the
// subscriptions must end here.
void PrivacyPolicyController::OnDestroy() {
    _screenChanges.Clear();
    _windowListeners.Clear();
}

}  // namespace OrvantSDK
