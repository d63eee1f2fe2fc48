/*
 * Builds two pieces of interface in code: the start panel's row of upgrade buttons and the
 * finish-upgrade panel. Small helpers create an object with its labels, icons and looks, then
 * store pointers to those parts in the fields of the component that drives them. The start row is
 * added at once to a panel that already exists, while the finish panel is registered as a builder
 * and made when its template is asked for. Alternative looks share one place, so the components
 * have to show one of them at a time.
 */
#include "scenes/UpgradePanels.h"

#include "core/flow/GameEvents.h"
#include "core/ui/PanelId.h"
#include "duels/AdsButton.h"
#include "duels/FinishUpgradesPanel.h"
#include "duels/PumpingManager.h"
#include "duels/UpgradeFinishWell.h"
#include "duels/UpgradeStartUnits.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetReference.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "rewards/RewardedAdsAbilityControl.h"
#include "scenes/UiBuilders.h"

namespace Jolvo::Scenes {
namespace {

using Engine::GameObject;

// Takes no raycasts, so an icon lying over a button does not catch the press meant for it.
GameObject* Icon(GameObject& parent, const char* name, Engine::Vector2 position) {
    auto* go = Place(parent, name, position, {80.0f, 80.0f});
    go->AddComponent<Engine::Image>().SetRaycastTarget(false);
    return go;
}

Engine::ParticleSystem& Effect(GameObject& parent, const char* name) {
    auto* go = Place(parent, name, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto& fx = go->AddComponent<Engine::ParticleSystem>();
    // Left inactive, so the effect does not show until its owner activates the object.
    go->SetActive(false);
    return fx;
}

// An upgrade button: its title, level label and hint, and the three looks
// (normal with the price, the video offer with its own AdsButton, disabled
// with the price greyed), and the effects played after an upgrade.
template <class B>
B& UpgradeButton(GameObject& parent, const char* name, const char* title, Engine::Vector2 position) {
    // B needs the list fields _numLevel, _upgradeTutorial, _cost, _stateNormal, _stateDisable and
    // _stateAds, and the pointers _fx and _fxFrame. The fields are filled after AddComponent has
    // returned, so B cannot count on them while it is being constructed.
    auto* go = Place(parent, name, position, {420.0f, 300.0f});
    go->AddComponent<Engine::Image>();
    go->AddComponent<Engine::Button>();
    auto& button = go->AddComponent<B>();
    Label(*go, "Title", {0.0f, 100.0f}, title);
    button._numLevel = {&Label(*go, "Level", {0.0f, 30.0f})};
    button._upgradeTutorial = {Icon(*go, "Tutorial", {160.0f, 110.0f})};

    // The three looks have the same position and size. A second active one would be drawn over the
    // first.
    auto* normal = Place(*go, "Normal", {0.0f, -80.0f}, {380.0f, 100.0f});
    Icon(*normal, "Coin", {-120.0f, 0.0f});
    auto* disable = Place(*go, "Disable", {0.0f, -80.0f}, {380.0f, 100.0f});
    Icon(*disable, "Coin", {-120.0f, 0.0f});
    // Both looks carry a price label, so a new price has to be written to the two of them, or the
    // greyed one keeps the old text.
    button._cost = {&Label(*normal, "Cost", {0.0f, 0.0f}), &Label(*disable, "Cost", {0.0f, 0.0f})};
    button._stateNormal = {normal};
    button._stateDisable = {disable};

    // The video look: usable while its placement has a video (the video icon), else the waiting spinner.
    auto* ads = Place(*go, "Ads", {0.0f, -80.0f}, {380.0f, 100.0f});
    ads->AddComponent<Engine::Image>();
    auto& adsClick = ads->AddComponent<Engine::Button>();
    // Created before the availability control, which reads its placement from here. The check and
    // the button thus speak of the same placement.
    auto& adsButton = ads->AddComponent<Jolvek::AdsButton>();
    auto& availability = ads->AddComponent<RewardedAdsAbilityControl>();
    availability._button = &adsClick;
    availability._placement = adsButton.Placement();
    availability._adsIcon = Icon(*ads, "AdsIcon", {-120.0f, 0.0f});
    availability._indicator = Icon(*ads, "Indicator", {-120.0f, 0.0f});
    Label(*ads, "Label", {0.0f, 0.0f}, "Free");
    button._stateAds = {ads};
    // Switched off only after wiring, which leaves the normal look as the starting state.
    ads->SetActive(false);
    disable->SetActive(false);

    // The effects hang under the button's root and not under a look, so switching looks does not
    // hide them.
    button._fx = &Effect(*go, "Fx");
    button._fxFrame = &Effect(*go, "FxFrame");
    return button;
}

// A choice of the finish-upgrade panel: its button with the level label, the
// video and free looks, and its animation ("Push" when chosen, "Stop" when not).
struct ChoiceParts {
    Engine::Button* button;
    Engine::Text* level;
    // ads and noAds lie at the same place: the first is for a choice that costs a video, the
    // second for a free one.
    GameObject* ads;
    GameObject* noAds;
    Engine::Animator* animator;
};

// Returns the parts in a struct because the panel keeps the two choices in separately named
// fields. Both looks are still active on return, so the panel must switch one off.
ChoiceParts Choice(GameObject& parent, const char* name, const char* title, Engine::Vector2 position) {
    auto* go = Place(parent, name, position, {440.0f, 560.0f});
    go->AddComponent<Engine::Image>();
    ChoiceParts parts{};
    parts.button = &go->AddComponent<Engine::Button>();
    parts.animator = &go->AddComponent<Engine::Animator>();
    // Built on the first call and shared by later ones, so both choices and later panels use one
    // controller.
    static const auto controller = TriggersController("FinishUpgradeChoice", {"Push", "Stop"});
    parts.animator->SetRuntimeAnimatorController(controller);
    Label(*go, "Title", {0.0f, 200.0f}, title);
    parts.level = &Label(*go, "Level", {0.0f, 120.0f});
    // Fixed text: it has to agree with the number of levels the panel grants. A free push choice
    // takes level 1 to 3.
    Label(*go, "Bonus", {0.0f, 0.0f}).SetText("+2");
    parts.ads = Place(*go, "Ads", {0.0f, -200.0f}, {380.0f, 100.0f});
    Icon(*parts.ads, "Video", {-120.0f, 0.0f});
    Label(*parts.ads, "Label", {0.0f, 0.0f}, "Get");
    parts.noAds = Place(*go, "NoAds", {0.0f, -200.0f}, {380.0f, 100.0f});
    Label(*parts.noAds, "Label", {0.0f, 0.0f}, "Free");
    return parts;
}

// Makes its own root instead of calling BuildPanelRoot, since the panel component here is
// FinishUpgradesPanel and not a plain Panel.
GameObject* BuildFinishUpgradesPanel(Engine::Scene& scene) {
    auto* root = GameObject::CreateWith<Engine::RectTransform>("FinishUpgrades", &scene);
    Stretch(*root);
    root->AddComponent<Engine::Image>().SetColor(Engine::Color(0, 0, 0, 0.6f));
    auto& panel = root->AddComponent<FinishUpgradesPanel>();
    // Holds everything except the dark backdrop, so the panel can treat its content as one canvas
    // group while the backdrop stays on the root.
    auto* top = CreateUI("Top", root->GetTransform());
    Stretch(*top);
    panel._topCanvasGroup = &top->AddComponent<Engine::CanvasGroup>();
    Label(*top, "Title", {0.0f, 600.0f}, "Upgrade");

    // The two centres are 500 apart and a choice is 440 wide, which leaves a gap of 60.
    const ChoiceParts push = Choice(*top, "Push", "Power", {-250.0f, 0.0f});
    panel._buttPushButton = push.button;
    panel._levelButtPushText = push.level;
    panel._buttPushAds = push.ads;
    panel._buttPushNoAds = push.noAds;
    panel._buttPushAnimator = push.animator;
    const ChoiceParts walls = Choice(*top, "WallBreak", "Walls", {250.0f, 0.0f});
    panel._wallBreakButton = walls.button;
    panel._levelWallBreakText = walls.level;
    panel._wallBreakAds = walls.ads;
    panel._wallBreakNoAds = walls.noAds;
    panel._wallBreakAnimator = walls.animator;

    auto* close = Place(*top, "Close", {0.0f, -600.0f}, {480.0f, 140.0f});
    close->AddComponent<Engine::Image>();
    panel._closeButton = &close->AddComponent<Engine::Button>();
    Label(*close, "Label", {0.0f, 0.0f}, "No, thanks");
    return root;
}

}  // namespace

void AddStartUpgrades(GameObject& startPanel) {
    auto* pumping = Place(startPanel, "Pumping", {0.0f, -600.0f}, {1000.0f, 320.0f});
    // An upgrade is felt: the shared success cue.
    pumping->AddComponent<Jolvek::PumpingManager>()._vibroConfig.SetReference(
        Engine::AssetReference("Settings/Vibration/Success"));
    UpgradeButton<Jolvek::UpgradeStartUnits>(*pumping, "UpgradeStartUnits", "Power", {-250.0f, 0.0f});
    // Only the walls button has a preview, so its extra fields are set here and not in the shared
    // template. The {0} takes the number: a value of 1.8 reads "x1.8".
    auto& walls = UpgradeButton<UpgradeFinishWell>(*pumping, "UpgradeFinishWell", "Walls", {250.0f, 0.0f});
    walls._textsXUpgrade = {&Label(walls.GetGameObject(), "Preview", {0.0f, -20.0f})};
    walls._distanceLocalized = Engine::LocalizedString("x{0}");
    walls._maxLocalized = Engine::LocalizedString("Max");
}

// Builds nothing yet. The offer test goes into a static hook that outlives a scene, so a test that
// registers it has to reset it afterwards.
void RegisterUpgradePanelTemplates() {
    Engine::Templates::Register(FINISH_UPGRADES_PANEL_TEMPLATE, BuildFinishUpgradesPanel);
    GameEvents::CanShowUpgradeOnFinish = FinishUpgradesPanel::CanShowUpgradeOnFinish;
}

}  // namespace Jolvo::Scenes
