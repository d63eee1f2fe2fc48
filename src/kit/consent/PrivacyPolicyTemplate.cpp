/*
 * Assembles the privacy popup in code, from the canvas down to the single label, and registers
 * that builder under the template's address. Build makes the root and the safe area, then calls
 * Window twice, once per layout, and Window puts its dialog box together from the small helpers
 * above it. The pieces that the controller and the views work with are stored in their public
 * fields as they are created. Object names form the tap path given in the header, so renaming one
 * changes that path.
 */
#include "kit/consent/PrivacyPolicyTemplate.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/consent/PrivacyPolicyController.h"
#include "kit/consent/PrivacyWindowView.h"

namespace OrvantSDK {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

// A user-interface object under `parent`, anchored at `anchor` of it.
RectTransform& Child(const char* name, Engine::Transform& parent, Vector2 anchor, Vector2 position,
                     Vector2 size) {
    auto* go = GameObject::CreateWith<RectTransform>(name);
    go->GetTransform().SetParent(&parent, false);
    // CreateWith<RectTransform> gives the object this kind of transform; with another kind the
    // reference cast would throw std::bad_cast.
    auto& rect = dynamic_cast<RectTransform&>(go->GetTransform());
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

// Starts as a zero-size child at the parent's lower-left corner; moving the upper anchor to the
// opposite corner makes it follow the parent's full size with no margin.
RectTransform& Stretched(const char* name, Engine::Transform& parent) {
    auto& rect = Child(name, parent, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    return rect;
}

Engine::Text& Label(RectTransform& rect, float size) {
    auto& text = rect.GetGameObject().AddComponent<Engine::Text>();
    text.SetFontSize(size);
    // Labels lie over other graphics, such as a button's image, and must not take the touch meant
    // for them.
    text.SetRaycastTarget(false);
    return text;
}

// A button with its label; returns the label.
Engine::Text& LabelledButton(Engine::Ref<Engine::Button>& button, const char* name, RectTransform& parent,
                             Vector2 position, Vector2 size, Engine::Color color) {
    auto& rect = Child(name, parent, {0.5f, 0.0f}, position, size);
    rect.GetGameObject().AddComponent<Engine::Image>().SetColor(color);
    // The button goes back through the parameter because the return value is already taken by the
    // label.
    button = Engine::Ref<Engine::Button>(&rect.GetGameObject().AddComponent<Engine::Button>());
    return Label(Stretched("Label", rect), 16.0f);
}

// One layout: the dialog box fills its share of the window, the accept button at its foot.
PrivacyWindowView& Window(const char* name, RectTransform& safeArea, bool landscape) {
    auto& window = Stretched(name, safeArea);
    auto& view = window.GetGameObject().AddComponent<PrivacyWindowView>();
    // This size is only a starting value, which PrivacyWindowView::UpdateViewSize replaces with
    // the share set below.
    auto& popup = Child("Popup", window, {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 500.0f});
    popup.GetGameObject().AddComponent<Engine::Image>().SetColor(Engine::Color(1, 1, 1, 1));
    view._popupRect = Engine::Ref<RectTransform>(&popup);
    view._widthRelativeToScreen = landscape ? 0.7f : 0.9f;
    view._heightRelativeToScreen = landscape ? 0.9f : 0.8f;
    // Zero means no limit. In a landscape window 1000 units wide the 0.7 share would be about 700,
    // so the box stops at 640.
    view._maxWidth = landscape ? 640 : 0;
    view._maxHeight = 0;
    auto& icon = Child("Icon", popup, {0.5f, 1.0f}, {0.0f, -50.0f}, {64.0f, 64.0f});
    auto& image = icon.GetGameObject().AddComponent<Engine::Image>();
    image.SetRaycastTarget(false);
    view._iconSource = Engine::Ref<Engine::Image>(&image);
    view._headerText = Engine::Ref<Engine::Text>(
        &Label(Child("Header", popup, {0.5f, 1.0f}, {0.0f, -110.0f}, {260.0f, 40.0f}), 20.0f));
    auto& description = Stretched("Description", popup);
    // The margins keep the text clear of the icon and header above and the buttons below; a 300 by
    // 500 box leaves it 268 by 210.
    description.SetOffsetMin({16.0f, 150.0f});
    description.SetOffsetMax({-16.0f, -140.0f});
    auto& descriptionText = Label(description, 12.0f);
    descriptionText.SetAutoSize(true);
    view._descriptionText = Engine::Ref<Engine::Text>(&descriptionText);
    const Engine::Color link(0.9f, 0.9f, 1.0f, 1.0f), accept(0.2f, 0.6f, 1.0f, 1.0f);
    view._privacyLinkText = Engine::Ref<Engine::Text>(&LabelledButton(
        view._privacyLinkButton, "PrivacyPolicyLink", popup, {-70.0f, 110.0f}, {130.0f, 36.0f}, link));
    view._termsLinkText = Engine::Ref<Engine::Text>(&LabelledButton(
        view._termsLinkButton, "TermsOfUseLink", popup, {70.0f, 110.0f}, {130.0f, 36.0f}, link));
    view._acceptButtonText = Engine::Ref<Engine::Text>(
        &LabelledButton(view._acceptButton, "AcceptButton", popup, {0.0f, 50.0f}, {240.0f, 56.0f}, accept));
    // Both layouts start hidden, so one must be activated before a dialog box shows.
    window.GetGameObject().SetActive(false);
    return view;
}

GameObject* Build(Engine::Scene& scene) {
    auto* root = GameObject::CreateWith<RectTransform>("PrivacyPolicyPopup", &scene);
    auto& canvas = root->AddComponent<Engine::Canvas>();
    canvas.SetSortingOrder(1000);
    auto& scaler = root->AddComponent<Engine::CanvasScaler>();
    auto& controller = root->AddComponent<PrivacyPolicyController>();
    controller._canvasScaler = Engine::Ref<Engine::CanvasScaler>(&scaler);
    // The dimmed screen behind the dialog takes every touch.
    auto& safeArea = Stretched("SafeArea", root->GetTransform());
    safeArea.GetGameObject().AddComponent<Engine::Image>().SetColor(Engine::Color(0, 0, 0, 0.6f));
    controller._safeAreaRect = Engine::Ref<RectTransform>(&safeArea);
    controller._portraitWindow = Engine::Ref<PrivacyWindowView>(&Window("PortraitWindow", safeArea, false));
    controller._landscapeWindow = Engine::Ref<PrivacyWindowView>(&Window("LandscapeWindow", safeArea, true));
    controller._defaultIcon = Engine::Sprite::Create("OrvantDefaultAppIcon", Engine::Rect(0, 0, 512, 512));
    return root;
}

}  // namespace

// Build is passed as a function and not called here, so registering needs no scene.
void PrivacyPolicyTemplate::Register() {
    Engine::Templates::Register(ADDRESS, Build);
}

}  // namespace OrvantSDK
