/*
 * Builds the three result panels as object trees in code and registers one builder function per
 * template name. A builder takes its own copy of the settings, makes a dimmed root, adds the
 * component that runs the panel, and lets helpers attach labels, counters and buttons. Pointers to
 * these parts then go into the fields of that component, so the order of the steps matters: a part
 * has to exist before something can point to it. Building pays no coins or hammers; the click
 * listeners set here hand control to the components later.
 */
#include "scenes/ResultPanels.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/flow/GameplayLosePanel.h"
#include "core/flow/GameplayWinPanel.h"
#include "core/flow/SetGameLoseData.h"
#include "core/flow/WinGameLogic.h"
#include "core/flow/WinGateLogic.h"
#include "core/saves/Saves.h"
#include "core/ui/CoinsCounter.h"
#include "core/ui/HammersCounter.h"
#include "core/ui/LocalizedText.h"
#include "duels/BonusGateWin.h"
#include "effects/FadeAlphaCanvasGroup.h"
#include "effects/FadeAlphaUiImage.h"
#include "effects/ParticleSystemGoal_FX.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/AddRewardedCoinsButton.h"
#include "rewards/AddRewardedHammersButton.h"
#include "rewards/BaseWinSequence.h"
#include "rewards/GiftPanelController.h"
#include "rewards/GiftWinRefuseButton.h"
#include "rewards/OpenGiftButton.h"
#include "rewards/RewardedAdsAbilityControl.h"
#include "rewards/WaitForSecondFloat.h"
#include "scenes/ResultPanelSettings.h"
#include "scenes/TemplateParts.h"
#include "scenes/UiBuilders.h"

namespace Jolvo::Scenes {
namespace {

using Engine::GameObject;
using Modules::UI::PanelId;

// The shipped values, read once per panel built (a missing file keeps the fallbacks).
ResultPanelSettings Values() {
    // The result is a temporary copy that ends with the builder, so a value needed after building
    // has to be stored in a component, as the builders do with _loseCoins and _giftCoins.
    return TemplateParts::LoadSettings<ResultPanelSettings>(RESULT_PANELS_SETTINGS);
}

// A button with an image whose click calls OnClick of its component T.
template <class T>
T& Pressable(GameObject& parent, const char* name, Engine::Vector2 position) {
    auto* go = Place(parent, name, position, {480.0f, 140.0f});
    auto& component = go->AddComponent<T>();
    go->AddComponent<Engine::Image>();
    // The lambda holds the component by reference, not by copy, so the component must stay alive
    // and at the same address for as long as the button can be clicked.
    go->AddComponent<Engine::Button>().OnClick().AddListener(component,
                                                             [&component] { component.OnClick(); });
    return component;
}

// A pressable button with one label.
template <class T>
T& Clickable(GameObject& parent, const char* name, Engine::Vector2 position, const char* term = nullptr) {
    // Without a term the label is made with a null one, which suits buttons whose text is set
    // later through a pointer, such as the first-session hammers button.
    auto& component = Pressable<T>(parent, name, position);
    Label(component.GetGameObject(), "Label", {0.0f, 0.0f}, term);
    return component;
}

// A burst that stays still until played.
GameObject* AddBurst(GameObject& parent, const char* name) {
    auto* go = Place(parent, name, {0.0f, 0.0f}, {100.0f, 100.0f});
    auto& fx = go->AddComponent<Engine::ParticleSystem>();
    // With play on awake and looping both off, the system has to be started by whoever owns the
    // burst. The object is also left inactive below, so the owner must activate it as well. One
    // play emits 20 particles at time 0.
    fx.SetPlayOnAwake(false);
    fx.SetLoop(false);
    fx.SetDuration(0.5f);
    fx.SetBursts({Engine::ParticleBurst{0.0f, 20}});
    go->SetActive(false);
    return go;
}

// A rewarded button: its label, the video icon or the waiting spinner of its
// placement's availability (its placement as built), and a click that first blocks it for a moment.
template <class T>
T& AddRewardedButton(GameObject& parent, const char* name) {
    auto* go = Place(parent, name, {0.0f, -400.0f}, {480.0f, 140.0f});
    auto& button = go->AddComponent<T>();
    go->AddComponent<Engine::Image>();
    auto& availability = go->AddComponent<RewardedAdsAbilityControl>();
    availability._placement = button.Placement();
    // The first letter of the name picks the field: "AdsIcon" goes to _adsIcon and "Indicator" to
    // _indicator. Both sit on the same spot, so they are meant to be shown in turn. A further name
    // starting with another letter than A would overwrite _indicator.
    for (auto* look : {"AdsIcon", "Indicator"}) {
        GameObject* icon = Place(*go, look, {-180.0f, 0.0f}, {80.0f, 80.0f});
        icon->AddComponent<Engine::Image>().SetRaycastTarget(false);
        (look[0] == 'A' ? availability._adsIcon : availability._indicator) = icon;
    }
    // The order inside the listener matters: the availability control hears of the click first and
    // blocks the button, and only then does the button start its own work. Swapped, the button
    // would act while it could still be pressed.
    go->AddComponent<Engine::Button>().OnClick().AddListener(button, [&button, &availability] {
        availability.OnClick();
        button.OnClick();
    });
    Label(*go, "Label", {0.0f, 0.0f});
    return button;
}

// The control that leads on: "No, thanks" until a rewarded button has paid, then "Continue".
struct LeadOn {
    // These are plain pointers that own nothing. Both labels are children of the object that
    // carries next, so the three live and die together, and the struct can be copied freely while
    // that button exists.
    CompleteProjectCoverTemplate::GameplayWinPanel* next;
    GameObject* noThanks;
    GameObject* continueText;

    // Can be called for several rewarded buttons with the same LeadOn. The boss-win panel does so
    // for its two hammers buttons, and whichever of them pays then works on the same pair of
    // texts. Note that _continueButton receives the whole object, not the component.
    void Wire(AddRewardedButtonBase& button) const {
        button._noThanksText = noThanks;
        button._continueText = continueText;
        button._continueButton = &next->GetGameObject();
    }
};

// Puts both texts on one spot of one button and hides "Continue", so the control starts as "No,
// thanks". Switching the wording means switching which of the two objects is active; the click
// handler stays the same.
LeadOn AddLeadOn(GameObject& parent) {
    auto& next =
        Pressable<CompleteProjectCoverTemplate::GameplayWinPanel>(parent, "Continue", {0.0f, -650.0f});
    GameObject& go = next.GetGameObject();
    LeadOn lead{&next, &Label(go, "NoThanks", {0.0f, 0.0f}, "No, thanks").GetGameObject(),
                &Label(go, "ContinueText", {0.0f, 0.0f}, "Continue").GetGameObject()};
    lead.continueText->SetActive(false);
    return lead;
}

// Works for a Counter type that has a text field able to take an Engine::Text pointer. Counter and
// text share one object, which lets the callers hang further parts, such as the coin icon, under
// the counter.
template <class Counter>
Counter& AddCounter(GameObject& parent, const char* name, Engine::Vector2 position) {
    auto* go = Place(parent, name, position, {300.0f, 90.0f});
    auto& counter = go->AddComponent<Counter>();
    counter.text = &go->AddComponent<Engine::Text>();
    counter.text->SetRaycastTarget(false);
    return counter;
}

CoinsCounter& AddCoinsCounter(GameObject& parent, const ResultPanelSettings& values) {
    auto& coins = AddCounter<CoinsCounter>(parent, "Coins", {300.0f, 880.0f});
    coins._useFormatting = values._useCoinsFormatting;
    auto* icon = Place(coins.GetGameObject(), "Icon", {-190.0f, 0.0f}, {80.0f, 80.0f});
    icon->AddComponent<Engine::Image>().SetRaycastTarget(false);
    // The icon's transform marks where the counter's coin is on screen. AddCoinsFlight gets no
    // pointer to it, so the goal effect has to find its target by itself.
    coins._coinPosition = &icon->GetTransform();
    return coins;
}

// A burst of coins from the payout label that flies to the coin counter's icon
// as soon as the panel shows.
void AddCoinsFlight(GameObject& parent, Engine::Vector2 position, const ResultPanelSettings& values) {
    // A count of zero or less in the settings turns the effect off entirely: no object is made,
    // and nothing else in the builders refers to it.
    if (values._coinsFlight <= 0) return;
    auto* go = Place(parent, "CoinsFlight", position, {10.0f, 10.0f});
    auto& particles = go->AddComponent<Engine::ParticleSystem>();
    // In world space the coins keep their own positions once emitted, independent of the emitter's
    // transform, which fits a flight to a goal in another branch of the panel.
    particles.SetSimulationSpace(Engine::ParticleSystemSimulationSpace::World);
    particles.SetLoop(false);
    particles.SetDuration(1.0f);
    particles.SetMaxParticles(ParticleSystemGoal_FX::BUFFER_SIZE);
    particles.SetRateOverTime(0.0f);
    // The rate is 0, so this burst is the sole source of coins. Its count is capped at
    // BUFFER_SIZE, the same bound as the particle maximum above: the fallback of 15 stays 15 if
    // the buffer holds that many, and a larger setting is cut to the buffer's size. Play on awake
    // is not switched off as in AddBurst, because this burst should run as the panel shows.
    particles.SetBursts({{0.0f, std::min(values._coinsFlight, ParticleSystemGoal_FX::BUFFER_SIZE)}});
    particles.SetStartLifetime(Engine::MinMaxCurve(0.8f, 1.2f));
    particles.SetStartSpeed(Engine::MinMaxCurve(200.0f, 400.0f));
    particles.SetStartSize(Engine::MinMaxCurve(40.0f));
    particles.SetShapeType(Engine::ParticleSystemShapeType::Sphere);
    particles.SetShapeRadius(20.0f);
    go->AddComponent<ParticleSystemGoal_FX>().particleSystem1 = &particles;
}

// The gift bar: its progress panel (fill and percent) and reward picture, and
// (on the win panel) the open button with its video marker and, under it, the
// refuse button of a full gift.
GiftPanelController& AddGiftBar(GameObject& parent, bool offersGift, const ResultPanelSettings& values) {
    auto* go = Place(parent, "GiftBar", {0.0f, -150.0f}, {700.0f, 60.0f});
    auto& gift = go->AddComponent<GiftPanelController>();
    gift._giftCoins = values._giftCoins;
    auto* progress = Place(*go, "Progress", {0.0f, 0.0f}, {700.0f, 60.0f});
    gift._progressPanel = progress;
    auto& fill = Place(*progress, "Fill", {0.0f, 0.0f}, {700.0f, 60.0f})->AddComponent<Engine::Image>();
    fill.SetRaycastTarget(false);
    // The Filled type lets the bar show progress through the image's fill amount, so its rectangle
    // keeps the full 700 width at any percentage.
    fill.SetImageType(Engine::Image::Type::Filled);
    gift._giftFill = &fill;
    gift._textGift = &Label(*progress, "Percent", {0.0f, 0.0f});
    auto* reward = Place(*go, "Reward", {400.0f, 0.0f}, {90.0f, 90.0f});
    reward->AddComponent<Engine::Image>().SetRaycastTarget(false);
    gift._rewaredImage = reward;
    // The lose panel stops here: its bar shows progress but offers nothing to open.
    // _openGiftButton, _giftAdsButton and _giftWinRefuseButton are then not set by this function,
    // so code that works with both panels has to check them before use.
    if (!offersGift) return gift;

    auto* open = Place(*go, "OpenGift", {0.0f, -130.0f}, {400.0f, 120.0f});
    open->AddComponent<Engine::Image>();
    auto& button = open->AddComponent<OpenGiftButton>();
    button._giftPanel = &gift;
    auto& availability = open->AddComponent<RewardedAdsAbilityControl>();
    availability._placement = OpenGiftButton::PLACEMENT;
    open->AddComponent<Engine::Button>().OnClick().AddListener(button, [&button] { button.OpenGift(); });
    Label(*open, "Label", {0.0f, 0.0f}, "Open");
    auto* marker = Place(*open, "AdsIcon", {-160.0f, 0.0f}, {80.0f, 80.0f});
    marker->AddComponent<Engine::Image>().SetRaycastTarget(false);
    // The availability control and the gift controller both receive this one marker, so a change
    // of its visibility by either is seen by the other.
    availability._adsIcon = marker;
    gift._giftAdsButton = marker;
    gift._openGiftButton = &button;

    // The refuse button is a child of the open button, so it cannot be visible while the open
    // button is inactive, and its position is counted from there.
    auto* refuse = Place(*open, "RefuseGift", {0.0f, -230.0f}, {400.0f, 100.0f});
    refuse->AddComponent<Engine::Image>();
    auto& no = refuse->AddComponent<GiftWinRefuseButton>();
    no._giftPanel = &gift;
    // No click listener is added here, unlike for the open button; the component is given the
    // Button itself instead.
    no._button = &refuse->AddComponent<Engine::Button>();
    Label(*refuse, "Label", {0.0f, 0.0f}, "No, thanks");
    gift._giftWinRefuseButton = &no;
    // The open button also gets the refuse button in its _hide list, so that it can be hidden
    // separately while its parent stays visible.
    button._hide = {refuse};
    // The pair starts hidden, because the gift can be opened only once the bar is full. Activating
    // this one object brings back the refuse button too.
    open->SetActive(false);
    return gift;
}

GameObject* BuildWinPanel(Engine::Scene& scene) {
    const ResultPanelSettings values = Values();
    auto* root = BuildPanelRoot(scene, "WinPanel", PanelId::WinPanel);
    root->AddComponent<Engine::Image>().SetColor(Engine::Color(0, 0, 0, 0.6f));
    auto& logic = root->AddComponent<WinGameLogic>();
    logic._rewardIncrease = values._rewardIncrease;
    logic._localizedWin = Engine::LocalizedString("Victory");
    logic._localizedNewSkin = Engine::LocalizedString("New skin");
    // The title is made without a term because the logic has two wordings for it, the win and the
    // new skin, given just above.
    logic._titleWin = &Label(*root, "Title", {0.0f, 600.0f});
    auto& titleImage =
        Place(*root, "TitleImage", {0.0f, 450.0f}, {400.0f, 160.0f})->AddComponent<Engine::Image>();
    titleImage.SetRaycastTarget(false);
    logic._imageTitle = &titleImage;
    // The order is fixed by position: the win picture first, the new-skin picture second. Both are
    // cut to 400 by 160, the size of the image that shows them.
    logic._spriteTitle = {Engine::Sprite::Create("TitleWin", Engine::Rect(0, 0, 400, 160)),
                          Engine::Sprite::Create("TitleNewSkin", Engine::Rect(0, 0, 400, 160))};
    logic._moneyCount = &Label(*root, "Money", {0.0f, 250.0f});
    AddCoinsCounter(*root, values);
    AddCoinsFlight(*root, {0.0f, 250.0f}, values);
    logic._giftPanelController = &AddGiftBar(*root, true, values);

    auto& coinsButton = AddRewardedButton<AddRewardedCoinsButton>(*root, "RewardedCoins");
    // The search finds the right text because the label is the one text under this button; the
    // video icon and the spinner are images. A second text placed before the label could be picked
    // instead.
    coinsButton._label = coinsButton.GetGameObject().GetComponentInChildren<Engine::Text>();
    coinsButton._fx = AddBurst(coinsButton.GetGameObject(), "CoinBurst");
    logic._addRewardedCoinsButton = &coinsButton;
    AddLeadOn(*root).Wire(coinsButton);
    return root;
}

GameObject* BuildLosePanel(Engine::Scene& scene) {
    const ResultPanelSettings values = Values();
    auto* root = BuildPanelRoot(scene, "LosePanel", PanelId::LosePanel);
    root->AddComponent<Engine::Image>().SetColor(Engine::Color(0, 0, 0, 0.6f));
    auto& data = root->AddComponent<CompleteProjectCoverTemplate::SetGameLoseData>();
    data._coins = values._loseCoins;
    Label(*root, "Title", {0.0f, 600.0f}, "Defeat");
    data._moneyCount = &Label(*root, "Money", {0.0f, 250.0f});
    AddCoinsCounter(*root, values);
    AddCoinsFlight(*root, {0.0f, 250.0f}, values);
    data._giftPanelController = &AddGiftBar(*root, false, values);
    // The lose panel has no rewarded button, hence no LeadOn: its way on is a plain button with a
    // fixed "Continue", and the setting is written straight into the component that Clickable
    // returns.
    Clickable<GameplayLosePanel>(*root, "Continue", {0.0f, -650.0f}, "Continue")._showInterstitial =
        values._showInterstitialOnLose;
    return root;
}

// The bonus gate: the arrow over one highlight image per zone (its label, the
// multiplier, is the image's first child) and the full-width tap that stops it.
Jolvek::BonusGateWin& AddBonusGate(GameObject& parent, const ResultPanelSettings& values) {
    auto* go = Place(parent, "BonusGate", {0.0f, -100.0f}, {800.0f, 400.0f});
    auto& gate = go->AddComponent<Jolvek::BonusGateWin>();
    gate._bonusX = values._bonusX;
    gate._boundsAngleArrow = values._gateBound;
    gate._speed = values._gateSpeed;
    gate._vibrationConfig.SetReference(values._gateVibration);
    auto* menu = Place(*go, "Menu", {0.0f, 0.0f}, {800.0f, 400.0f});
    // The menu starts inactive while the gate component sits on the parent, which stays active, so
    // the gate can run and open the menu later.
    menu->SetActive(false);
    gate._menuSubGame = menu;
    // Markers carry no image: they are bare transforms whose rotation about the z axis stores a
    // boundary angle. They are pushed in the order of the settings, by default 60, 20 and -20
    // degrees.
    for (size_t i = 0; i < values._gateMarkers.size(); ++i) {
        std::string name = "Marker" + std::to_string(i);
        auto* marker = Place(*menu, name.c_str(), {0.0f, 0.0f}, {4.0f, 300.0f});
        marker->GetTransform().SetLocalRotation(
            Engine::Quaternion::Euler(0.0f, 0.0f, values._gateMarkers[i]));
        gate.angleMarkers.push_back(&marker->GetTransform());
    }
    // Just four markers give four zones; any other number, even two or five, gives three.
    const size_t zones = values._gateMarkers.size() == 4 ? 4 : 3;
    for (size_t i = 0; i < zones; ++i) {
        std::string name = "Zone" + std::to_string(i);
        // Zones run from the positive side to the negative: x is 240, 80, -80 and, with a fourth,
        // -240. The step of 160 against a width of 150 leaves gaps of 10.
        auto* zone = Place(*menu, name.c_str(), {240.0f - 160.0f * float(i), 120.0f}, {150.0f, 100.0f});
        auto& image = zone->AddComponent<Engine::Image>();
        image.SetRaycastTarget(false);
        gate.images.push_back(&image);
        // The zone's multiplier: zone 2 of four shows the fourth multiplier, the last zone the third.
        size_t bonus = zones == 4 && i == 2 ? 3 : (i == zones - 1 ? 2 : i);
        auto& label = Label(*zone, "Label", {0.0f, 0.0f});
        // With three zones the labels read x2, x5, x3 from the fallbacks. With four, zone 2 asks
        // for index 3; if the settings list just three multipliers, that index is out of range and
        // the label is left without a multiplier.
        if (bonus < values._bonusX.size()) label.SetText("x" + std::to_string(values._bonusX[bonus]));
    }
    auto* arrow = Place(*menu, "Arrow", {0.0f, -150.0f}, {10.0f, 280.0f});
    arrow->AddComponent<Engine::Image>().SetRaycastTarget(false);
    gate._rootArrow = &arrow->GetTransform();
    // The tap area is fully transparent yet still has an image, which is what receives the
    // pointer. It is added last, so it lies over the zones and the arrow, and as a child of the
    // menu it goes away when the menu closes.
    auto* stop = Place(*menu, "Stop", {0.0f, 0.0f}, {800.0f, 400.0f});
    stop->AddComponent<Engine::Image>().SetColor(Engine::Color(1, 1, 1, 0));
    stop->AddComponent<Engine::Button>().OnClick().AddListener(gate, [&gate] { gate.OnClickStopArrow(); });
    return gate;
}

// The boss-win panel's hammers button (or its free first-session copy, which needs no video):
// a hammer and a coin icon, and a burst of each.
AddRewardedHammersButton& AddHammersButton(GameObject& parent, const char* name, bool firstSession,
                                           const LeadOn& lead) {
    // Both branches return a reference to the same component type, so nothing is copied. The
    // first-session form comes from Clickable and therefore has no availability control, video
    // icon or spinner. Both forms sit at the same position, so the panel should show one at a
    // time.
    auto& button = firstSession ? Clickable<AddRewardedHammersButton>(parent, name, {0.0f, -400.0f})
                                : AddRewardedButton<AddRewardedHammersButton>(parent, name);
    button._isFirstSession = firstSession;
    button._labels = {button.GetGameObject().GetComponentInChildren<Engine::Text>()};
    GameObject& go = button.GetGameObject();
    for (auto* icon : {"HammerIcon", "CoinIcon"}) {
        auto* image = Place(go, icon, {180.0f, 0.0f}, {80.0f, 80.0f});
        image->AddComponent<Engine::Image>().SetRaycastTarget(false);
        (icon[0] == 'H' ? button._hammerIcon : button._coinIcon) = image;
    }
    button._fxHammer = AddBurst(go, "HammerBurst");
    button._fxCoin = AddBurst(go, "CoinBurst");
    lead.Wire(button);
    return button;
}

// The boss-win panel's step lists: the title fades in, then the currency
// icons; on the first boss win (the collected reward) both icons, otherwise
// the coin icon only.
void AuthorWinSequences(BaseWinSequence& sequences, Engine::Text& title,
                        const std::vector<Engine::Ref<GameObject>>& icons) {
    // The caller must pass at least two icons, the coin first and the hammer second, as both are
    // read by index without a check.
    auto fadeTitle = std::make_shared<FadeAlphaCanvasGroup>();
    fadeTitle->_canvasGroups = &title.GetGameObject().AddComponent<Engine::CanvasGroup>();
    fadeTitle->_time = 0.4f;
    auto pause = std::make_shared<Trosmel::WaitForSecondFloat>();
    pause->_time = 0.2f;
    // Each call makes a new step, so the coin's fade exists once per list. The title fade and the
    // pause are single objects shared by both lists, and a change to one of them affects both.
    auto fadeIcon = [](const Engine::Ref<GameObject>& icon) {
        auto step = std::make_shared<FadeAlphaUiImage>();
        step->_image = icon->GetComponent<Engine::Image>();
        step->_time = 0.3f;
        return step;
    };
    sequences._sequences = {fadeTitle, pause, fadeIcon(icons[0])};
    sequences._sequencesRewardComplete = {fadeTitle, pause, fadeIcon(icons[0]), fadeIcon(icons[1])};
}

GameObject* BuildWinGatePanel(Engine::Scene& scene) {
    const ResultPanelSettings values = Values();
    auto* root = BuildPanelRoot(scene, "WinGate", PanelId::WinGate);
    root->AddComponent<Engine::Image>().SetColor(Engine::Color(0, 0, 0, 0.6f));
    auto& logic = root->AddComponent<WinGateLogic>();
    logic._rewardIncrease = values._rewardIncrease;
    logic._hammerUp = values._hammerUp;
    logic._baseWinSequences = &root->AddComponent<BaseWinSequence>();
    logic._titleWin = &Label(*root, "Title", {0.0f, 600.0f}, "Victory");
    logic._moneyCount = &Label(*root, "Money", {0.0f, 250.0f});
    for (const char* name : {"CoinIcon", "HammerIcon"}) {
        auto* icon = Place(*root, name, {-200.0f, 250.0f}, {80.0f, 80.0f});
        icon->AddComponent<Engine::Image>().SetRaycastTarget(false);
        (name[0] == 'C' ? logic._coinImg : logic._hammerImg) = icon;
    }
    AddCoinsCounter(*root, values);
    AddCoinsFlight(*root, {0.0f, 250.0f}, values);
    auto& hammers = AddCounter<HammersCounter>(*root, "Hammers", {-300.0f, 880.0f});
    hammers._isHammerFormat = true;
    logic._bonusGateWin = &AddBonusGate(*root, values);
    // Both icon fields were filled by the loop above, so this call has to come after it. The
    // braces fix the order that AuthorWinSequences expects: coin, then hammer.
    AuthorWinSequences(*logic._baseWinSequences, *logic._titleWin, {logic._coinImg, logic._hammerImg});
    // Made before the two hammers buttons because both are wired to this same control.
    const LeadOn lead = AddLeadOn(*root);
    auto& rewarded = AddHammersButton(*root, "RewardedHammers", false, lead);
    logic._addRewardedHammersButton = &rewarded;
    // The gate is linked to the rewarded button; the first-session copy is known to the logic
    // alone.
    logic._bonusGateWin->_addRewardedButton = &rewarded;
    logic._firstSession = &AddHammersButton(*root, "FirstSession", true, lead);
    auto& next = *lead.next;
    // Marks the shared continue component as belonging to a boss win; the win panel leaves this
    // flag untouched.
    next._isWinBoss = true;
    logic._gameplayWinPanel = &next;
    // The canvas group lets the logic fade the continue control and stop its clicks without
    // deactivating it, as it does on the first boss win.
    logic._restartBtn = &next.GetGameObject().AddComponent<Engine::CanvasGroup>();
    return root;
}

}  // namespace

// Registering builds nothing; the builders run when a template is created by name, so this call
// has to come before the first request for one of these panels.
void RegisterResultPanelTemplates() {
    Engine::Templates::Register(WIN_PANEL_TEMPLATE, BuildWinPanel);
    Engine::Templates::Register(LOSE_PANEL_TEMPLATE, BuildLosePanel);
    Engine::Templates::Register(WIN_GATE_PANEL_TEMPLATE, BuildWinGatePanel);
}

}  // namespace Jolvo::Scenes
