/*
 * Builds the gym's assistant corner and links its parts by pointer. BuildAssistant makes the body
 * first, because the desk builder writes the home point and floor marks into that AuPair, and then
 * adds the hire panel, the hint finger and the trigger that joins desk, panel and finger. The
 * payout panel comes last and is handed on only through a slot in the panel list of the
 * UILocation. All of this runs once while the scene is being built; afterwards the linked
 * components act on their own.
 */
#include "scenes/LocationAssistant.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gym/AssistancePanel.h"
#include "gym/AssistantFingerTutorial.h"
#include "gym/AuPair.h"
#include "gym/AuPairTrigger.h"
#include "gym/BuyAssistancePanel.h"
#include "gym/FirstFreeAssistance.h"
#include "gym/PanelLocation.h"
#include "gym/UILocation.h"
#include "rewards/AddRewardedDolllarsButton.h"
#include "rewards/RewardedAdsAbilityControl.h"
#include "runner/AnimationState.h"
#include "scenes/GameLayers.h"
#include "scenes/UiBuilders.h"

namespace Jolvo::Scenes {
namespace {

using Engine::GameObject;

// The bottles the assistant can show in its hands.
constexpr int SHOWN_BOTTLES = 8;

GameObject* Child(GameObject& parent, const std::string& name, bool active = true) {
    auto* go = GameObject::CreateChild(name, parent.GetTransform());
    go->SetActive(active);
    return go;
}

// A world-space canvas above the assistant.
GameObject& WorldCanvas(GameObject& parent, const char* name, float height, bool active) {
    auto* canvas = CreateUI(name, parent.GetTransform());
    canvas->AddComponent<Engine::Canvas>().SetRenderMode(Engine::RenderMode::WorldSpace);
    // The height is local to the parent, so the canvas stays above the assistant while it walks.
    canvas->GetTransform().SetLocalPosition({0.0f, height, 0.0f});
    canvas->SetActive(active);
    return *canvas;
}

// The video icon and the waiting spinner of a rewarded button.
RewardedAdsAbilityControl& RewardedLook(GameObject& button, const char* placement) {
    // Adds both looks and returns the control, so the caller can decide whether it starts enabled:
    // the hire panel switches it off, the payout panel leaves it as it is.
    auto& control = button.AddComponent<RewardedAdsAbilityControl>();
    control._placement = placement;
    // Both looks take the same spot, 180 left of the button's centre. The first letter picks the
    // field: "AdsIcon" goes to _adsIcon and "Indicator" to _indicator, so a renamed look must keep
    // that difference.
    for (auto* look : {"AdsIcon", "Indicator"}) {
        GameObject* icon = Place(button, look, {-180.0f, 0.0f}, {80.0f, 80.0f});
        // The icons lie over the button, so they must not catch the taps meant for it.
        icon->AddComponent<Engine::Image>().SetRaycastTarget(false);
        (look[0] == 'A' ? control._adsIcon : control._indicator) = icon;
    }
    return control;
}

// Returns an AuPair that is only partly filled: the body, bottles, tablet and two widgets are set
// here, the home point and floor marks by BuildDesk, and the hire panel by BuildAssistant.
AuPair& BuildBody(Engine::Scene& scene, const LocationSceneSettings& values) {
    auto* root = GameObject::Create("AuPair", &scene);
    root->GetTransform().SetPosition(values._auPairPosition);
    // A body physics does not move (its walks place it) that trigger volumes see.
    auto& rb = root->AddComponent<Engine::Rigidbody>();
    rb.SetUseGravity(false);
    rb.SetConstraints(Engine::RigidbodyConstraints::FreezeAll);
    auto& collider = root->AddComponent<Engine::CapsuleCollider>();
    collider.SetRadius(0.3f);
    collider.SetHeight(1.8f);
    // The centre is half the height of 1.8, so the capsule reaches from 0 to 1.8 and the root's
    // origin lies on the floor between the feet.
    collider.SetCenter({0.0f, 0.9f, 0.0f});
    auto& agent = root->AddComponent<Engine::NavMeshAgent>();
    agent.SetSpeed(3.0f);
    agent.SetRadius(0.3f);
    agent.SetStoppingDistance(0.1f);
    auto& auPair = root->AddComponent<AuPair>();
    auPair._goals = values._auPairGoals;
    auPair._localizedMinutes = values._localizedHireMinutes;

    auto* body = Child(*root, "Body");
    auto& animator = body->AddComponent<Engine::Animator>();
    // The trigger names are taken from the enum's values, so code that fires a trigger by its
    // AnimationState name and this controller cannot drift apart when a value is renamed.
    animator.SetRuntimeAnimatorController(TriggersController(
        "Assistant",
        {Engine::EnumValueName(AnimationState::Idle), Engine::EnumValueName(AnimationState::Idle_Bottle),
         Engine::EnumValueName(AnimationState::AssistantRun),
         Engine::EnumValueName(AnimationState::Assistant_RunBottle),
         Engine::EnumValueName(AnimationState::Assistant_IdlePlanshet)}));
    auPair._animator = &animator;
    // The list runs from the lowest bottle to the highest: index 0 sits at height 1.0, index 1 at
    // 1.25 and index 7 at 2.75. All start hidden, so showing the first n entries gives a stack
    // without gaps.
    for (int i = 0; i < SHOWN_BOTTLES; ++i) {
        auto* bottle = Child(*root, "Bottle_" + std::to_string(i), false);
        bottle->GetTransform().SetLocalPosition({0.0f, 1.0f + 0.25f * float(i), 0.4f});
        auPair._bottleList.push_back(bottle);
    }
    auPair._tablet = Child(*root, "Tablet");

    // The hire widget; a tap on its area (layer "GuestUI") asks for a hire.
    GameObject& buy = WorldCanvas(*root, "UIWorldBuy", 2.4f, true);
    auPair._uiWorldBuy = &buy;
    auPair._textTime = &Label(buy, "HireLength", {0.0f, 0.0f});
    // The area hangs below the hire widget and belongs to it, so it goes away when the widget is
    // switched off. With the canvas unscaled its centre is at 2.4 - 1.2 = 1.2, and the box, 2.5
    // high, covers about -0.05 to 2.45, the whole body.
    auto* tapArea = Child(buy, "HireArea");
    tapArea->SetLayer(GameLayers::GUEST_UI);
    tapArea->AddComponent<Engine::BoxCollider>().SetSize({1.5f, 2.5f, 1.5f});
    tapArea->GetTransform().SetLocalPosition({0.0f, -1.2f, 0.0f});
    // Shares the height of the hire widget and starts hidden, so the two do not overlap at the
    // start.
    GameObject& info = WorldCanvas(*root, "AssistanceInfo", 2.4f, false);
    auPair._assistanceInfoPanel = &info;
    auPair._assistanceTime = &Label(info, "TimeLeft", {0.0f, 0.0f});
    return auPair;
}

// The desk: the assistant's home point and the hire zone, with the corner's floor marks.
GameObject& BuildDesk(Engine::Scene& scene, const LocationSceneSettings& values, AuPair& auPair) {
    auto* desk = GameObject::Create("AssistantDesk", &scene);
    desk->GetTransform().SetPosition(values._auPairPosition);
    auto& zone = desk->AddComponent<Engine::BoxCollider>();
    zone.SetSize(values._auPairDeskSize);
    // Raises the box by half its height so that it stands on the floor: a height of 2 gives a
    // centre at 1 and a span from 0 to 2.
    zone.SetCenter({0.0f, values._auPairDeskSize.y / 2.0f, 0.0f});
    zone.SetIsTrigger(true);
    // The desk is a root object of its own and not a child of the assistant, so this home point
    // stays in place when the assistant walks away.
    auPair._positionStart = &desk->GetTransform();
    auPair._assistancePlaneFX = Child(*desk, "HirePlaneFX");
    auPair._area = Child(*desk, "Area");
    auPair._assistance = Child(*desk, "Sign");
    auPair._assistancePoint = Child(*desk, "Point");
    return *desk;
}

// The panel's object stays active; its animator has a show and a hide trigger for the two states.
// No click listener is added here: the button is handed to the panel through _btnHireNow.
BuyAssistancePanel& BuildHirePanel(GameObject& canvas) {
    auto* root = Place(canvas, "BuyAssistancePanel", {0.0f, -500.0f}, {900.0f, 500.0f});
    auto& panel = root->AddComponent<BuyAssistancePanel>();
    auto& animator = root->AddComponent<Engine::Animator>();
    animator.SetRuntimeAnimatorController(TriggersController(
        "BuyAssistancePanel", {BuyAssistancePanel::STATE_SHOW, BuyAssistancePanel::STATE_HIDE}));
    panel._assistanceAnimator = &animator;
    panel._textTime = &Label(*root, "HireLength", {0.0f, 150.0f});
    auto* hire = Place(*root, "HireNow", {0.0f, -80.0f}, {480.0f, 140.0f});
    hire->AddComponent<Engine::Image>();
    Label(*hire, "Label", {0.0f, 0.0f}, "Hire");
    panel._btnHireNow = &hire->AddComponent<Engine::Button>();
    auto& control = RewardedLook(*hire, AuPair::PLACEMENT);
    control.SetEnabled(false);
    panel._rewardedAdsAbilityControl = &control;
    // Both badges take the same corner of the button, so only one of them can be read at a time.
    auto& badge = hire->AddComponent<FirstFreeAssistance>();
    badge._free = Place(*hire, "Free", {160.0f, 60.0f}, {120.0f, 60.0f});
    Label(*badge._free.Get(), "Label", {0.0f, 0.0f}, "Free");
    badge._regular = Place(*hire, "Regular", {160.0f, 60.0f}, {120.0f, 60.0f});
    return panel;
}

// Returns the root object, not the component, because the interface's panel list holds objects.
GameObject& BuildPayoutPanel(GameObject& canvas, const LocationSceneSettings& values) {
    auto* root = Place(canvas, "AssistancePanel", {0.0f, 0.0f}, {900.0f, 900.0f});
    auto& panel = root->AddComponent<AssistancePanel>();
    panel._moneyIncreaseAddAds = values._assistanceMultiplier;
    Label(*root, "Title", {0.0f, 320.0f}, "Your assistant earned");
    panel._textAsistanceGet = &Label(*root, "Amount", {0.0f, 160.0f});
    auto* ads = Place(*root, "AddRewardedDollars", {0.0f, -100.0f}, {480.0f, 140.0f});
    ads->AddComponent<Engine::Image>();
    auto& button = ads->AddComponent<AddRewardedDolllarsButton>();
    button._buttonText.push_back(&Label(*ads, "Label", {0.0f, 0.0f}));
    auto& control = RewardedLook(*ads, AddRewardedDolllarsButton::PLACEMENT);
    // One click runs two handlers in a fixed order, first the rewarded control and then the payout
    // button. Both sit on the same object as the engine button that calls them, so the captured
    // references go away together with it.
    ads->AddComponent<Engine::Button>().OnClick().AddListener(button, [&button, &control] {
        control.OnClick();
        button.OnClick();
    });
    panel._addRewardedDolllars = &button;
    auto* close = Place(*root, "Collect", {0.0f, -300.0f}, {480.0f, 140.0f});
    close->AddComponent<Engine::Image>();
    Label(*close, "Label", {0.0f, 0.0f}, "Collect");
    close->AddComponent<Engine::Button>().OnClick().AddListener(panel, [&panel] { panel.ClosePanel(); });
    // The payout's particles play over the gym after the panel hides.
    auto* fx = Place(canvas, "AssistancePayoutFX", {0.0f, 0.0f}, {100.0f, 100.0f});
    auto& particles = fx->AddComponent<Engine::ParticleSystem>();
    // Without this, switching the effect's object on would already start the particles.
    particles.SetPlayOnAwake(false);
    fx->SetActive(false);
    panel._particalSystemFX = &particles;
    // The payout panel starts closed and is switched off only after its children and links are
    // complete.
    root->SetActive(false);
    return *root;
}

}  // namespace

// `ui` must already hold its own panel list: a later assignment of the whole list would drop the
// payout panel stored below. BuildLocation therefore calls BuildRatingZone, which assigns it,
// before this.
AuPair& BuildAssistant(Engine::Scene& scene, const LocationSceneSettings& values, GameObject& canvas,
                       UILocation& ui) {
    AuPair& auPair = BuildBody(scene, values);
    GameObject& desk = BuildDesk(scene, values, auPair);
    BuyAssistancePanel& hirePanel = BuildHirePanel(canvas);
    auPair._byAssistancePanel = &hirePanel;

    auto* finger = GameObject::Create("AssistantFinger", &scene);
    finger->GetTransform().SetPosition(values._auPairPosition + Engine::Vector3{0.0f, 3.0f, 0.0f});
    auto& hint = finger->AddComponent<AssistantFingerTutorial>();
    hint._assistant = &auPair.GetGameObject();

    // The component goes on the desk because that object carries the trigger volume of the hire
    // zone.
    auto& trigger = desk.AddComponent<AuPairTrigger>();
    trigger._asistancecPanel = &hirePanel;
    trigger._hireFingerTutorial = &hint;

    // Grows the list only when the slot does not exist yet and keeps the entries already there.
    // With 3 panels and an index of 4, the list grows to 5 and slot 3 stays null.
    if (ui._canvasPanels.size() <= size_t(PanelLocation::Assistance))
        ui._canvasPanels.resize(size_t(PanelLocation::Assistance) + 1);
    ui._canvasPanels[size_t(PanelLocation::Assistance)] = &BuildPayoutPanel(canvas, values);
    return auPair;
}

}  // namespace Jolvo::Scenes
