/*
 * Builds the two places where a skin is offered: the try button with its panel, added straight
 * onto an existing start panel, and the keep panel, registered as a template. On both panels an
 * accepting button for a rewarded video stands above a refusing one. The handlers find each other
 * and the panel's logic through pointers set here, so the order of construction follows who needs
 * whom.
 */
#include "scenes/TrySkinPanels.h"

#include "core/ui/PanelId.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "rewards/OpenTryNewSkin.h"
#include "rewards/RewardedAdsAbilityControl.h"
#include "rewards/TryNewSkinBuy.h"
#include "rewards/TrySkinBuyReceiveButton.h"
#include "rewards/TrySkinBuyRefuse.h"
#include "rewards/TrySkinLogic.h"
#include "rewards/TrySkinReceiveButton.h"
#include "rewards/TrySkinRefuse.h"
#include "runner/skins/PlayerCharactersAllSkinsSettings.h"
#include "scenes/ResultPanelSettings.h"
#include "scenes/ResultPanels.h"
#include "scenes/TemplateParts.h"
#include "scenes/UiBuilders.h"

namespace Jolvo::Scenes {
namespace {

using Engine::GameObject;

// A button with an image and a label whose click runs the handler's ClickHandler.
template <class T>
T& HandlerButton(GameObject& parent, const char* name, Engine::Vector2 position, const char* term) {
    auto* go = Place(parent, name, position, {480.0f, 140.0f});
    go->AddComponent<Engine::Image>();
    auto& handler = go->AddComponent<T>();
    // The handler is only given its button and no listener is added here. Any T used with this
    // function needs an accessible _button member.
    handler._button = &go->AddComponent<Engine::Button>();
    // A null term leaves the button without a label, for callers that put their own texts on it.
    if (term) Label(*go, "Label", {0.0f, 0.0f}, term);
    return handler;
}

// The video icon of a rewarded button, following its placement's availability.
void AddAvailability(GameObject& go, const char* placement) {
    auto& availability = go.AddComponent<RewardedAdsAbilityControl>();
    availability._placement = placement;
    // On a button 480 wide the left edge is at -240, so this icon spans -220 to -140 and stays
    // inside, left of the centre. It ignores raycasts so that a click on it still reaches the
    // button.
    auto* icon = Place(go, "AdsIcon", {-180.0f, 0.0f}, {80.0f, 80.0f});
    icon->AddComponent<Engine::Image>().SetRaycastTarget(false);
    availability._adsIcon = icon;
}

GameObject* BuildTryNewSkinBuyPanel(Engine::Scene& scene) {
    const auto values = TemplateParts::LoadSettings<ResultPanelSettings>(RESULT_PANELS_SETTINGS);
    auto* root = BuildPanelRoot(scene, "TryNewSkinBuy", Modules::UI::PanelId::TryNewSkinBuy);
    root->AddComponent<Engine::Image>().SetColor(Engine::Color(0, 0, 0, 0.6f));
    auto& keep = root->AddComponent<TryNewSkinBuy>();
    // How long this step lasts is read from the record shared with the result panels, so it is
    // tuned there.
    keep._durationComplete = values._keepSkinDuration;
    Label(*root, "Title", {0.0f, 600.0f}, "Keep this skin?");

    // Built before the keep button, which takes a pointer to it. It gets no standard label because
    // it carries two texts of its own.
    auto& refuse = HandlerButton<TrySkinBuyRefuse>(*root, "Refuse", {0.0f, -650.0f}, nullptr);
    refuse._goTextNoThanks =
        &Label(refuse.GetGameObject(), "NoThanks", {0.0f, 0.0f}, "No, thanks").GetGameObject();
    refuse._goTextContinue =
        &Label(refuse.GetGameObject(), "ContinueText", {0.0f, 0.0f}, "Continue").GetGameObject();
    // Both texts occupy the same place, so only one may be active at a time; the panel opens with
    // the refusal showing.
    refuse._goTextContinue->SetActive(false);

    auto& receive = HandlerButton<TrySkinBuyReceiveButton>(*root, "Keep", {0.0f, -400.0f}, "Keep");
    AddAvailability(receive.GetGameObject(), TrySkinBuyReceiveButton::PLACEMENT);
    receive._trySkinNew = &keep;
    receive._refuseButton = &refuse;
    return root;
}

}  // namespace

// Adds the offer to a start panel that is already built. The try panel comes first because the
// button that opens it needs a pointer to its logic.
void AddTrySkinOffer(GameObject& startPanel) {
    // The try panel: over the whole start panel, inactive until the button opens it.
    auto* panel = CreateUI("TrySkinPanel", startPanel.GetTransform());
    Stretch(*panel);
    panel->AddComponent<Engine::Image>().SetColor(Engine::Color(0, 0, 0, 0.6f));
    auto& logic = panel->AddComponent<TrySkinLogic>();
    logic._canvasGroup = &panel->AddComponent<Engine::CanvasGroup>();
    Label(*panel, "Title", {0.0f, 600.0f}, "Try this skin!");
    auto& receive = HandlerButton<TrySkinReceiveButton>(*panel, "Try", {0.0f, -400.0f}, "Try");
    AddAvailability(receive.GetGameObject(), TrySkinReceiveButton::PLACEMENT);
    receive._tryGunLogic = &logic;
    // This picks up the component that AddAvailability has just put on the button, so that call
    // has to come first; before it the lookup would find nothing to list.
    receive._disableAdCheckers = {receive.GetGameObject().GetComponent<RewardedAdsAbilityControl>()};
    auto& skip = HandlerButton<TrySkinRefuse>(*panel, "Skip", {0.0f, -650.0f}, "No, thanks");
    skip._panelTryNewSkin = panel;
    // The references run both ways: the skip handler knows the panel, and the panel's logic knows
    // the skip handler's button.
    logic._btnClose = skip._button;
    // Hidden only once its parts are wired, so the start panel first appears without the offer
    // open.
    panel->SetActive(false);

    // The button, left of the level strip, with the offered skin's portrait.
    auto* go = Place(startPanel, "TrySkinButton", {-380.0f, 300.0f}, {220.0f, 300.0f});
    go->AddComponent<Engine::Image>();
    auto& open = go->AddComponent<OpenTryNewSkin>();
    open._skinsSettings = PlayerCharactersAllSkinsSettings::Load();
    open._panelTrySkin = &logic;
    auto* portrait = Place(*go, "Portrait", {0.0f, 0.0f}, {200.0f, 280.0f});
    auto& image = portrait->AddComponent<Engine::Image>();
    image.SetRaycastTarget(false);
    // The picture is handed over without a sprite, as the opening component holds both the
    // catalogue and this image. It ignores raycasts, leaving clicks to the button behind it.
    open._imagesGirls = &image;
    open._portraitScale = 0.5f;
    go->AddComponent<Engine::Button>().OnClick().AddListener(open, [&open] { open.OnClick(); });
    // The try panel stays on top of the button.
    panel->GetTransform().SetAsLastSibling();
}

void RegisterTrySkinPanelTemplates() {
    Engine::Templates::Register(TRY_NEW_SKIN_BUY_PANEL_TEMPLATE, BuildTryNewSkinBuyPanel);
}

}  // namespace Jolvo::Scenes
