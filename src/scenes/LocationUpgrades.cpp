/*
 * Builds the gym's build button, the reception desk with its upgrade panel, and the arena's damage
 * and health zones as scene objects, then hands the parts to the components that drive them. The
 * public functions lean on small local helpers for buttons, trigger boxes, animators and rows.
 * Both row builders send a click on "Buy" to the row's DoUpgrade and a click on "Ads" to its
 * DoUpgradeAds, and the finished rows are listed in an AdministrationPanel. Parts that should
 * appear later are created up front but inactive, so the components hold pointers to them from the
 * start.
 */
#include "scenes/LocationUpgrades.h"

#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMesh.h"
#include "gym/Administration.h"
#include "gym/AdministrationPanel.h"
#include "gym/BuildButtonComponent.h"
#include "gym/DamageUpdateTrigger.h"
#include "gym/HealthUpdateTrigger.h"
#include "gym/ReceptionInfo.h"
#include "gym/UILocation.h"
#include "gym/UpgradeCoolerCapacity.h"
#include "gym/UpgradePecentIncome.h"
#include "gym/UpgradePecentSpeed.h"
#include "gym/UpgradePlayerBottleCapacity.h"
#include "scenes/UiBuilders.h"

namespace Jolvo::Scenes {
namespace {

using Engine::GameObject;
using Engine::Vector2;

// The desk's panel and the zones' panel both refer to this one asset, so the two sets of rows work
// from the same configuration.
constexpr const char* META_CONFIG = "Settings/MetaConfig";

// Gives an object an animator whose controller is made from a list of trigger names. Callers pass
// the constants of the component that will fire them, so the names in the controller and in the
// component cannot drift apart.
Engine::Animator& Triggers(GameObject& go, const char* name, const std::vector<const char*>& triggers) {
    auto& animator = go.AddComponent<Engine::Animator>();
    animator.SetRuntimeAnimatorController(TriggersController(name, triggers));
    return animator;
}

// The name is used twice, as the object's name and as the text on the button, so renaming a button
// also changes what the player reads. The button component is returned so that callers can add a
// listener or hang further labels on its object.
Engine::Button& SmallButton(GameObject& parent, const char* name, Vector2 position) {
    auto* go = Place(parent, name, position, {220.0f, 110.0f});
    go->AddComponent<Engine::Image>();
    Label(*go, "Label", {0.0f, 0.0f}).SetText(name);
    return go->AddComponent<Engine::Button>();
}

// An inactive child still exists in the hierarchy, so a component can keep a pointer to it and
// switch it on later.
GameObject* Hidden(GameObject& parent, const char* name) {
    auto* go = GameObject::CreateChild(name, parent.GetTransform());
    go->SetActive(false);
    return go;
}

// The box is a trigger, so it reports who stands in the zone without blocking the way.
Engine::BoxCollider& Zone(GameObject& go, Engine::Vector3 size) {
    auto& box = go.AddComponent<Engine::BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(true);
    return box;
}

// A row of the administration panel, at a height of the panel.
template <class Row>
Row& AddPanelRow(GameObject& panel, const char* name, float y, const char* progress) {
    // The y value is the only part of the layout that differs between rows; everything below is
    // placed relative to the row's own object.
    auto* go = Place(panel, name, {0.0f, y}, {900.0f, 220.0f});
    auto& row = go->AddComponent<Row>();
    Label(*go, "Title", {-300.0f, 60.0f}).SetText(name);
    row._lvlUpgradeText = &Label(*go, "Level", {-300.0f, -20.0f});
    row._progressPercent = &Label(*go, "Step", {0.0f, 60.0f});
    row._localizedProgress = Engine::LocalizedString(progress);
    row._progressCurrentPercent = &Label(*go, "Current", {0.0f, -20.0f});
    auto& bar = Place(*go, "Bar", {0.0f, -80.0f}, {400.0f, 24.0f})->AddComponent<Engine::Image>();
    bar.SetImageType(Engine::Image::Type::Filled);
    // The bar only displays progress, so it is kept from catching touches.
    bar.SetRaycastTarget(false);
    row._slicedFilledImage = &bar;
    row._dollarIcon =
        &Place(*go, "DollarIcon", {250.0f, 80.0f}, {50.0f, 50.0f})->AddComponent<Engine::Image>();
    row._moneyBuy = &Label(*go, "Cost", {330.0f, 80.0f});
    // "Max" takes the same position and size as the "Buy" button created below, so one can stand
    // in for the other. It starts inactive, which leaves "Buy" showing.
    auto* max = Place(*go, "Max", {330.0f, 0.0f}, {220.0f, 110.0f});
    Label(*max, "Label", {0.0f, 0.0f}).SetText("MAX");
    max->SetActive(false);
    row._moneyMax = max;
    auto& buy = SmallButton(*go, "Buy", {330.0f, 0.0f});
    // The capture refers to the row component itself and not to this function's local reference,
    // so the listener stays valid after the function returns. The row sits on the button's parent
    // object.
    buy.OnClick().AddListener(row, [&row] { row.DoUpgrade(); });
    row._buyBtn = &buy;
    auto& ads = SmallButton(*go, "Ads", {330.0f, -90.0f});
    ads.OnClick().AddListener(row, [&row] { row.DoUpgradeAds(); });
    row._adsBtn = &ads;
    return row;
}

// A zone's row: a world-space card above the zone that pops up while the player stands in it.
template <class Row>
Row& AddZoneRow(GameObject& zone, const char* valueFormat) {
    auto* card = CreateUI("Row", zone.GetTransform());
    card->AddComponent<Engine::Canvas>().SetRenderMode(Engine::RenderMode::WorldSpace);
    // The card is a child of the zone, so this lifts it 2.5 above the zone's origin wherever the
    // zone stands.
    card->GetTransform().SetLocalPosition({0.0f, 2.5f, 0.0f});
    auto& row = card->AddComponent<Row>();
    row._animator = &Triggers(*card, "UpgradeZoneRow", {UpgradeZoneRow::SHOW, UpgradeZoneRow::HIDE});
    row._valueLocalized = Engine::LocalizedString(valueFormat);
    row._lvlUpgradeText = &Label(*card, "Level", {0.0f, 120.0f});
    row._progressCurrentPercent = &Label(*card, "Current", {0.0f, 40.0f});
    auto& buy = SmallButton(*card, "Buy", {-130.0f, -80.0f});
    buy.OnClick().AddListener(row, [&row] { row.DoUpgrade(); });
    row._buyBtn = &buy;
    // The cost and step labels are children of the button, so they show and hide with it. The
    // "Ads" button below gets its own pair in separate fields, because either button may be the
    // one the player is looking at.
    row._moneyBuy = &Label(buy.GetGameObject(), "Cost", {0.0f, -40.0f});
    row._progressPercent = &Label(buy.GetGameObject(), "Step", {0.0f, 40.0f});
    // The buttons are 260 apart and 220 wide, which leaves a gap of 40 between them.
    auto& ads = SmallButton(*card, "Ads", {130.0f, -80.0f});
    ads.OnClick().AddListener(row, [&row] { row.DoUpgradeAds(); });
    row._adsBtn = &ads;
    row._moneyBuyNotEnough = &Label(ads.GetGameObject(), "Cost", {0.0f, -40.0f});
    row._progressPercentADS = &Label(ads.GetGameObject(), "Step", {0.0f, 40.0f});
    return row;
}

// Builds a zone's root with its trigger box, the component, and the three children it plays with:
// a value text, an icon and an attention effect. It works for a trigger type that has these four
// fields. The row is not made here, because its type differs by zone; the caller adds it
// afterwards.
template <class Trigger>
Trigger& AddZone(Engine::Scene& scene, const char* name, Engine::Vector3 position, Engine::Vector3 size) {
    auto* root = GameObject::Create(name, &scene);
    root->GetTransform().SetPosition(position);
    Zone(*root, size);
    auto& zone = root->AddComponent<Trigger>();
    auto* label = GameObject::CreateChild("Value", root->GetTransform());
    label->GetTransform().SetLocalPosition({0.0f, 0.1f, 0.0f});
    zone._text = &label->AddComponent<Engine::TextMesh>();
    // The value and the icon have separate animators, both with the PLAY trigger, so each can be
    // played without the other.
    zone._textAnim = &Triggers(*label, "ZoneValue", {UpgradeZoneTrigger::PLAY});
    auto* icon = GameObject::CreateChild("Icon", root->GetTransform());
    zone._imgAnim = &Triggers(*icon, "ZoneIcon", {UpgradeZoneTrigger::PLAY});
    auto& fx =
        GameObject::CreateChild("AttentionFX", root->GetTransform())->AddComponent<Engine::ParticleSystem>();
    zone._particalSystem = &fx;
    return zone;
}

}  // namespace

// Puts the button together and fills in its component's fields. The root itself is left active
// here; only the optional parts, such as the ads icon, the gloss and the tutorial finger, start
// hidden.
Jolvek::BuildButtonComponent& BuildBuildButton(GameObject& canvas) {
    auto* go = Place(canvas, "BuildButton", {0.0f, -520.0f}, {480.0f, 160.0f});
    go->AddComponent<Engine::Image>();
    go->AddComponent<Engine::Button>();
    auto& button = go->AddComponent<Jolvek::BuildButtonComponent>();
    button._animator = &Triggers(*go, "BuildButton", {Jolvek::BuildButtonComponent::TRIGGER_OPEN});
    button._text = &Label(*go, "Price", {0.0f, 0.0f});
    button._label = Hidden(*go, "Label");
    button._adsIcon = Hidden(*go, "AdsIcon");
    button._adsText = Hidden(*go, "AdsText");
    // The component needs the text itself to write the count, so this is a label and not a bare
    // hidden object, and it is switched off through its game object.
    auto& count = Label(*go, "AdsCount", {0.0f, -50.0f});
    count.GetGameObject().SetActive(false);
    button._adsCountText = &count;
    button._premiumIcon = Hidden(*go, "PremiumIcon");
    button._glossFx = Hidden(*go, "Gloss");
    button._hammerIcon =
        &Place(*go, "CurrencyIcon", {-200.0f, 0.0f}, {80.0f, 80.0f})->AddComponent<Engine::Image>();
    auto* finger = Place(*go, "TutorialFinger", {0.0f, 160.0f}, {200.0f, 100.0f});
    // The hint is a child of the finger, so switching the finger on or off covers both.
    button._textTutorial = &Label(*finger, "Hint", {0.0f, 0.0f});
    finger->SetActive(false);
    button._tutorialFinger = finger;
    auto& decorator = go->AddComponent<RewardedAdsAbilityControl>();
    // The placement comes from the button's own constant and the icon is the button's own object,
    // so both components speak of the same ad placement and the same icon.
    decorator._placement = Jolvek::BuildButtonComponent::PLACEMENT;
    decorator._adsIcon = button._adsIcon;
    decorator.SetEnabled(false);  // on only while the button offers videos
    button._rewardedAdsAbilityControl = &decorator;
    return button;
}

// Creates the panel on the canvas and the desk in the world. They are not linked to each other
// here: the panel is reached through the list in ui, under its PanelLocation index.
void BuildUpgradeDesk(Engine::Scene& scene, const LocationSceneSettings& values, GameObject& canvas,
                      UILocation& ui) {
    auto* root = Place(canvas, "AdministrationPanel", {0.0f, 0.0f}, {1000.0f, 1400.0f});
    root->AddComponent<Engine::Image>();
    auto& panel = root->AddComponent<AdministrationPanel>();
    panel._metaConfig.SetReference(Engine::AssetReference(META_CONFIG));
    // The rows are 250 apart and 220 high, which leaves 30 between neighbours. A braced list is
    // evaluated from left to right, so the rows are also created in this order from top to bottom.
    panel._upgradePanelLists = {&AddPanelRow<UpgradePecentIncome>(*root, "Income", 450.0f, "+{0}$"),
                                &AddPanelRow<UpgradePecentSpeed>(*root, "Speed", 200.0f, "{0}%"),
                                &AddPanelRow<UpgradePlayerBottleCapacity>(*root, "Bottles", -50.0f, "+{0}"),
                                &AddPanelRow<UpgradeCoolerCapacity>(*root, "Cooler", -300.0f, "+{0}")};
    auto& close = SmallButton(*root, "Close", {0.0f, -600.0f});
    close.OnClick().AddListener(panel, [&panel] { panel.ClosePanel(); });
    root->SetActive(false);
    // An empty list gets one slot. A list that already has entries keeps its size and contents, so
    // it must already reach the Administration index.
    if (ui._canvasPanels.empty()) ui._canvasPanels.resize(1);
    ui._canvasPanels[size_t(PanelLocation::Administration)] = root;

    auto* desk = GameObject::Create("ReceptionInfo", &scene);
    desk->GetTransform().SetPosition(values._receptionPosition);
    auto& reception = desk->AddComponent<ReceptionInfo>();
    // The same box that marks the zone is handed to the component, so its size comes from the
    // settings and is not repeated.
    reception._areaCollider = &Zone(*desk, values._receptionSize);
    reception._area = GameObject::CreateChild("Area", desk->GetTransform());
    reception._tutorialFinger = Hidden(*desk, "TutorialFinger");
    reception._tutorialFx = Hidden(*desk, "TutorialFx");
    auto* receptionist = GameObject::CreateChild("Administration", desk->GetTransform());
    receptionist->AddComponent<Administration>()._administratorAnimator =
        &Triggers(*receptionist, "Administration", {Administration::SECRETAR_COMPUTER});
}

// Each zone is built first and its row is then hung under it, so the card follows the zone's
// position. Both zones share one size from the settings.
void BuildUpgradeZones(Engine::Scene& scene, const LocationSceneSettings& values) {
    auto& damage = AddZone<DamageUpdateTrigger>(scene, "DamageZone", values._damageZonePosition,
                                                values._upgradeZoneSize);
    damage._damagehPanel = &AddZoneRow<UpgradeDamagePlayerMeta>(damage.GetGameObject(), "+{0}");
    auto& health = AddZone<HealthUpdateTrigger>(scene, "HealthZone", values._healthZonePosition,
                                                values._upgradeZoneSize);
    health._healthPanel = &AddZoneRow<UpgradeHealthPlayerMeta>(health.GetGameObject(), "+{0}");
    // This panel has no picture or buttons; it only carries the configuration and the list of
    // rows. It stands apart from the desk's panel because that one starts inactive, while the
    // zones' rows are needed from the start.
    auto& rows = GameObject::Create("UpgradeZones", &scene)->AddComponent<AdministrationPanel>();
    rows._metaConfig.SetReference(Engine::AssetReference(META_CONFIG));
    // The rows are read back from the zones' fields, so this has to come after both have been
    // assigned.
    rows._upgradePanelLists = {damage._damagehPanel.Get(), health._healthPanel.Get()};
}

}  // namespace Jolvo::Scenes
