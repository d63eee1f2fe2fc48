#pragma once
// The privacy popup's root component. When created it takes the bound popup
// texts (the defaults when none are bound), sets its canvas to a constant
// pixel size of dpi / 160, fills both windows (the description chosen once:
// the TCF wording when it is needed and the popup was not accepted before,
// the default-to-TCF wording when it is needed and the popup was accepted,
// else the default) and sets their icon. On its first frame and after every
// orientation or screen-size change it fits the safe-area rectangle to the
// screen's insets and shows the landscape window when that rectangle is at
// least _landscapeStartWidth wide, else the portrait one, with the shown
// window's buttons wired to accept and to the two pages. Accepting accepts
// the popup, and the TCF wording too when it is needed.
#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "kit/consent/IPrivacyPolicyService.h"
#include "kit/consent/PrivacyPolicyTexts.h"
#include "kit/consent/PrivacyWindowView.h"
#include "kit/core/IScreenOrientationService.h"
#include "kit/core/ScreenUtility.h"

namespace OrvantSDK {

class PrivacyPolicyController : public Engine::Behaviour {
public:
    Engine::Ref<Engine::RectTransform> _safeAreaRect;
    Engine::Ref<Engine::CanvasScaler> _canvasScaler;
    int _landscapeStartWidth = 481;
    Engine::Ref<PrivacyWindowView> _portraitWindow, _landscapeWindow;
    Engine::SpritePtr _defaultIcon;

    PrivacyWindowView* CurrentActiveWindow() const { return _currentActiveWindow.Get(); }
    const std::string& Description() const { return _description; }

    void Awake() override;
    void Start() override { UpdateLayout(); }
    void OnDestroy() override;

private:
    void UpdateLayout();
    void FitSafeArea();
    void OnAccept();

    std::shared_ptr<IScreenOrientationService> _screenOrientationService;
    std::shared_ptr<IPrivacyPolicyService> _privacyPolicyService;
    std::shared_ptr<ScreenUtility> _screenUtility;
    std::shared_ptr<PrivacyPolicyTexts> _privacyPolicyTexts;
    Engine::Ref<PrivacyWindowView> _currentActiveWindow;
    std::string _description;
    Engine::Subscriptions _screenChanges;
    Engine::Subscriptions _windowListeners;
};

}  // namespace OrvantSDK
