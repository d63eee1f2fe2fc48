/*
 * Builds the start panel, its level badges, the settings screen and the rate-us panel as object
 * trees, and wires their components together through plain fields and click listeners.
 * RegisterPanelTemplates files the builders under template addresses without running them, and
 * passes on to the registration functions of the other panel groups. BuildPanelStack then makes
 * the canvas and gives its UI component a table from panel id to template address. Registration
 * has to come before a panel is created from that table, since an address is just a string until a
 * builder is filed under it.
 */
#include "scenes/Panels.h"
#include "scenes/TrySkinPanels.h"

#include <algorithm>

#include "core/flow/SettingsButton.h"
#include "core/flow/StartGameLogic.h"
#include "core/flow/TapToPlayStartGame.h"
#include "core/flow/ToggleLocalizationContainer.h"
#include "core/flow/VibroButtonSettings.h"
#include "core/ui/LevelCount.h"
#include "core/ui/LevelPanleInfo.h"
#include "core/ui/LocalizedText.h"
#include "core/ui/OpenPanelById.h"
#include "core/ui/Panel.h"
#include "core/ui/PanelId.h"
#include "core/ui/SettingsPanel.h"
#include "core/ui/UI.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/device/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rewards/RateUsPanel.h"
#include "scenes/DuelPanels.h"
#include "scenes/GamePlayPanel.h"
#include "scenes/LocationPanels.h"
#include "scenes/PrizePanel.h"
#include "scenes/ResultPanels.h"
#include "scenes/StorePanel.h"
#include "scenes/UiBuilders.h"
#include "scenes/UpgradePanels.h"
#include "services/OpenCmpButton.h"
#include "services/OpenPrivacyPolicyButton.h"
#include "services/OpenTermsOfUseButton.h"
#include "store/BadgeNotification.h"

namespace Jolvo::Scenes {
namespace {

using Engine::GameObject;
using Engine::RectTransform;

// The badge's animation: the triggers "Play" (the next level) and "Stop".
std::shared_ptr<const Engine::AnimatorController> BadgeController() {
    // The function-local static is made on the first call and then shared, so the badges use one
    // const controller while each has an Animator of its own.
    static const auto controller = TriggersController("LevelBadge", {"Play", "Stop"});
    return controller;
}

// Serves both badge templates; the type picks the object name, the size, the sprites and whether
// there is a number text. LevelPanleInfo on the root receives pointers to the parts made here, so
// those parts must stay within the badge's own tree.
GameObject* BuildBadge(Engine::Scene& scene, LevelPanelType type) {
    auto* root = GameObject::CreateWith<RectTransform>(
        type == LevelPanelType::Ass ? "LevelAss" : "LevelNumber", &scene);
    Rect(*root).SetSizeDelta(type == LevelPanelType::Ass ? Engine::Vector2{80.0f, 80.0f}
                                                         : Engine::Vector2{56.0f, 56.0f});
    auto& info = root->AddComponent<LevelPanleInfo>();
    info.LevelPanelType = type;
    auto& image = root->AddComponent<Engine::Image>();
    image.SetRaycastTarget(false);
    info.ImageLevel = &image;
    info.OffSprite = Engine::Sprite::Create(type == LevelPanelType::Ass ? "LevelAssOff" : "LevelOff",
                                            Engine::Rect(0, 0, 56, 56));
    info.OnSprite = Engine::Sprite::Create(type == LevelPanelType::Ass ? "LevelAssOn" : "LevelOn",
                                           Engine::Rect(0, 0, 56, 56));
    // The badge starts with its off sprite; the on sprite is just stored in info for later use.
    image.SetSprite(info.OffSprite);
    info.Animator = &root->AddComponent<Engine::Animator>();
    info.Animator->SetRuntimeAnimatorController(BadgeController());
    // Ass badges get no text object, so TextLevel is not assigned for them and code that uses it
    // has to consider the type.
    if (type == LevelPanelType::Number) {
        auto& text = CreateUI("Text", root->GetTransform())->AddComponent<Engine::Text>();
        text.SetRaycastTarget(false);
        info.TextLevel = &text;
    }
    // The first letter of the name selects the field: "LeftLine" goes to info.LeftLine, and
    // "RightLine" to info.RightLine. Renaming these objects therefore affects the wiring too.
    for (const char* side : {"LeftLine", "RightLine"}) {
        auto& line = CreateUI(side, root->GetTransform())->AddComponent<Engine::Image>();
        line.SetRaycastTarget(false);
        (side[0] == 'L' ? info.LeftLine : info.RightLine) = &line;
    }
    return root;
}

// StartGameLogic on the root is the hub here: the tap area calls into it, and it holds the anchor
// for the level badges. The remaining controls are independent children, partly added by helpers
// from other panel sources.
GameObject* BuildStartPanel(Engine::Scene& scene) {
    auto* root = BuildPanelRoot(scene, "StartPanel", Modules::UI::PanelId::StartPanel);
    auto& logic = root->AddComponent<StartGameLogic>();
    // No badge is built here. The logic gets template addresses, which resolve to the two
    // BuildBadge registrations in RegisterPanelTemplates.
    logic._pfLevelAss = LEVEL_BOSS_BADGE_TEMPLATE;
    logic._pfLevelNumber = LEVEL_NUMBER_BADGE_TEMPLATE;
    // The full-screen tap area that starts the level.
    auto* play = CreateUI("Play", root->GetTransform());
    Stretch(*play);
    // Alpha 0 makes the image invisible, yet it remains a raycast target and so gives the
    // stretched area something to tap. Play is also created before the buttons, which puts it
    // ahead of them in the child order.
    play->AddComponent<Engine::Image>().SetColor(Engine::Color(1, 1, 1, 0));
    play->AddComponent<TapToPlayStartGame>()._startGameLogic = &logic;
    auto* levels = CreateUI("Levels", root->GetTransform());
    Rect(*levels).SetAnchoredPosition({0.0f, 700.0f});
    logic._anchorLevelPanel = &Rect(*levels);
    auto* label = CreateUI("LevelCount", root->GetTransform());
    Rect(*label).SetAnchoredPosition({0.0f, 800.0f});
    auto& text = label->AddComponent<Engine::Text>();
    // The label lies over the full-screen tap area, so it must not take taps itself.
    text.SetRaycastTarget(false);
    auto& count = label->AddComponent<LevelCount>();
    count._textLevel = &text;
    count._levelTranslation = Engine::LocalizedString("Level {0}");
    // The settings button, top right.
    auto* settings = CreateUI("SettingsButton", root->GetTransform());
    Rect(*settings).SetAnchoredPosition({440.0f, 880.0f});
    Rect(*settings).SetSizeDelta({120.0f, 120.0f});
    settings->AddComponent<Engine::Image>();
    // In an assignment the right side is evaluated first, so the Button is added before the
    // SettingsButton that points to it.
    settings->AddComponent<Jolvo::SettingsButton>()._button = &settings->AddComponent<Engine::Button>();
    AddStartUpgrades(*root);
    // The store button, top left, with its "something affordable" badge.
    auto* store = CreateUI("StoreButton", root->GetTransform());
    Rect(*store).SetAnchoredPosition({-440.0f, 880.0f});
    Rect(*store).SetSizeDelta({120.0f, 120.0f});
    store->AddComponent<Engine::Image>();
    auto& open = store->AddComponent<Trosmel::OpenPanelById>();
    // The id has to have a row in the table of BuildPanelStack; Store leads there to
    // STORE_PANEL_TEMPLATE.
    open._id = Modules::UI::PanelId::Store;
    // The lambda holds a reference to the component, so the component must live as long as the
    // listener can be called. It is passed as the listener's owner as well.
    store->AddComponent<Engine::Button>().OnClick().AddListener(open, [&open] { open.OnClick(); });
    auto* badge = CreateUI("Badge", store->GetTransform());
    Rect(*badge).SetAnchoredPosition({45.0f, 45.0f});
    Rect(*badge).SetSizeDelta({36.0f, 36.0f});
    badge->AddComponent<Engine::Image>().SetRaycastTarget(false);
    // The component sits on the button and points to the badge object, so switching the badge off
    // does not switch off the object that carries the component.
    auto& notification = store->AddComponent<Modules::Store::BadgeNotification>();
    notification._badge = badge;
    notification._storePageSettings.SetReference(Engine::AssetReference("Settings/StorePageSettings"));
    AddGymButton(*root);
    AddTrySkinOffer(*root);
    return root;
}

// A labelled button at a height on the settings screen.
GameObject* BuildLabelledButton(GameObject& parent, const char* name, const char* term, float y) {
    auto* go = CreateUI(name, parent.GetTransform());
    Rect(*go).SetAnchoredPosition({0.0f, y});
    Rect(*go).SetSizeDelta({600.0f, 120.0f});
    go->AddComponent<Engine::Image>();
    // The button is returned without a click action. Callers fetch it with GetComponent and add
    // their own listener or handler component.
    go->AddComponent<Engine::Button>();
    auto* label = CreateUI("Label", go->GetTransform());
    Stretch(*label);
    auto& text = label->AddComponent<Engine::Text>();
    // The label is stretched over the whole button, so as a raycast target it would lie in the way
    // of the button's taps.
    text.SetRaycastTarget(false);
    auto& localized = label->AddComponent<LocalizedText>();
    localized._term = Engine::LocalizedString(term);
    localized._text = &text;
    return go;
}

// Adds a handler component T and points its _button at the Button already on the object. The
// Button must exist beforehand, as it does after BuildLabelledButton; otherwise GetComponent has
// nothing to find.
template <class T>
void AddClickHandler(GameObject& go) {
    go.AddComponent<T>()._button = go.GetComponent<Engine::Button>();
}

// The root is assembled by hand, without BuildPanelRoot and its panel id argument, and carries
// SettingsPanel, whose OnCloseClick the close button calls. The rows below are labelled buttons
// placed by height, from 700 for the title down to -400.
GameObject* BuildSettingsPanel(Engine::Scene& scene) {
    auto* root = GameObject::CreateWith<RectTransform>("SettingsPanel", &scene);
    Stretch(*root);
    auto& panel = root->AddComponent<SettingsPanel>();
    root->AddComponent<Engine::Image>().SetColor(Engine::Color(0, 0, 0, 0.8f));
    auto* title = BuildLabelledButton(*root, "Title", "Settings", 700.0f);
    // The title reuses the labelled button for its looks and translation; switching off
    // interaction turns it into a plain heading.
    title->GetComponent<Engine::Button>()->SetInteractable(false);

    auto* close = CreateUI("Close", root->GetTransform());
    Rect(*close).SetAnchoredPosition({440.0f, 880.0f});
    Rect(*close).SetSizeDelta({120.0f, 120.0f});
    close->AddComponent<Engine::Image>();
    close->AddComponent<Engine::Button>().OnClick().AddListener(panel, [&panel] { panel.OnCloseClick(); });

    auto* vibration = BuildLabelledButton(*root, "Vibration", "Vibration", 450.0f);
    auto& vibro = vibration->AddComponent<CompleteProjectCoverTemplate::VibroButtonSettings>();
    // Both marks share one position at the right of the row, so they overlap if shown together.
    // The second letter tells them apart, because both names begin with "O": 'n' assigns _on,
    // anything else _off.
    for (const char* state : {"On", "Off"}) {
        auto* mark = CreateUI(state, vibration->GetTransform());
        Rect(*mark).SetAnchoredPosition({240.0f, 0.0f});
        Rect(*mark).SetSizeDelta({80.0f, 80.0f});
        mark->AddComponent<Engine::Image>().SetRaycastTarget(false);
        (state[1] == 'n' ? vibro._on : vibro._off) = mark;
    }
    vibration->GetComponent<Engine::Button>()->OnClick().AddListener(vibro, [&vibro] { vibro.OnClick(); });

    auto* language = BuildLabelledButton(*root, "Language", "Language", 250.0f);
    // The list is a child of the panel root, beside the language button and not inside it. The
    // button spans heights 190 to 310 and the list 70 to 170, which leaves a gap of 20 between
    // them.
    auto* list = CreateUI("Languages", root->GetTransform());
    Rect(*list).SetAnchoredPosition({0.0f, 120.0f});
    Rect(*list).SetSizeDelta({600.0f, 100.0f});
    list->AddComponent<Engine::Image>();
    auto& dropDown = list->AddComponent<Engine::Dropdown>();
    auto& caption = CreateUI("Caption", list->GetTransform())->AddComponent<Engine::Text>();
    caption.SetRaycastTarget(false);
    dropDown.SetCaptionText(&caption);
    dropDown.AddOptions(Engine::Localization::Languages());
    // A negative index, meaning no current language in the list, becomes 0 and shows the first
    // option. Setting it without notifying keeps the initial value from counting as a choice by
    // the player. The options must be added first, so that the index has an entry to refer to.
    dropDown.SetValueWithoutNotify(std::max(0, Engine::Localization::CurrentLanguageIndex()));
    auto& languages = language->AddComponent<Jolvo::ToggleLocalizationContainer>();
    languages._forShow = &list->GetTransform();
    languages._dropDown = &dropDown;
    // The button toggles the list, while the dropdown's own event below reports the chosen index
    // to the same component.
    language->GetComponent<Engine::Button>()->OnClick().AddListener(languages,
                                                                    [&languages] { languages.Toggle(); });
    dropDown.OnValueChanged().AddListener(languages,
                                          [&languages](int i) { languages.OnValueChangetEvent(i); });

    AddClickHandler<Jolvo::OpenPrivacyPolicyButton>(
        *BuildLabelledButton(*root, "PrivacyPolicy", "Privacy Policy", -100.0f));
    AddClickHandler<Jolvo::OpenTermsOfUseButton>(
        *BuildLabelledButton(*root, "TermsOfUse", "Terms of Use", -250.0f));
    AddClickHandler<Jolvo::OpenCmpButton>(
        *BuildLabelledButton(*root, "PrivacySettings", "Privacy settings", -400.0f));
    return root;
}

// The rate-us panel: five stars in a row; the confirm controls (hidden until a
// star is tapped) rate low for one to three stars and high for four or five;
// the close button leaves without a rating.
GameObject* BuildRateUsPanel(Engine::Scene& scene) {
    constexpr int STARS = 5, HIGH_FROM = 4;
    auto* root = BuildPanelRoot(scene, "RateUs", Modules::UI::PanelId::RateUs);
    root->AddComponent<Engine::Image>().SetColor(Engine::Color(0, 0, 0, 0.6f));
    auto& panel = root->AddComponent<RateUsPanel>();
    panel._googlePlayUrl = RATE_US_STORE_URL;
    panel._whiteSprite = Engine::Sprite::Create("StarWhite", Engine::Rect(0, 0, 120, 120));
    // The star and confirm listeners run long after this function has returned, so the count lives
    // in shared ownership; a captured local would dangle. Each built panel gets its own counter,
    // starting at 0 for no star tapped.
    auto chosen = std::make_shared<int>(0);
    for (int i = 0; i < STARS; ++i) {
        const std::string name = "Star" + std::to_string(i + 1);
        auto* star = CreateUI(name.c_str(), root->GetTransform());
        // The row is centred on the panel: i = 0 gives -300, i = 2 gives 0 and i = 4 gives 300.
        // Stars 120 wide at steps of 150 leave gaps of 30.
        Rect(*star).SetAnchoredPosition({-300.0f + 150.0f * float(i), 200.0f});
        Rect(*star).SetSizeDelta({120.0f, 120.0f});
        auto& image = star->AddComponent<Engine::Image>();
        image.SetSprite(Engine::Sprite::Create("StarGrey", Engine::Rect(0, 0, 120, 120)));
        // The images go in from left to right, so index i belongs to star i + 1, the number passed
        // to OnClickStart below.
        panel._imagesStar.emplace_back(&image);
        // The highest star tapped is kept: after star 4, a tap on star 2 leaves 4 in chosen, and
        // confirm takes the high branch. The panel is still told about star 2. Here i is captured
        // by value, so each listener keeps its own number.
        star->AddComponent<Engine::Button>().OnClick().AddListener(panel, [&panel, chosen, i] {
            *chosen = std::max(*chosen, i + 1);
            panel.OnClickStart(i + 1);
        });
    }
    auto* confirm = CreateUI("Confirm", root->GetTransform());
    Rect(*confirm).SetAnchoredPosition({0.0f, -150.0f});
    Rect(*confirm).SetSizeDelta({480.0f, 140.0f});
    auto& group = confirm->AddComponent<Engine::CanvasGroup>();
    // All three settings are needed: alpha hides the button, but without the other two an
    // invisible button could still be pressed or block what lies beneath it.
    group.SetAlpha(0.0f);
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    panel._alphaBtn = &group;
    confirm->AddComponent<Engine::Image>();
    confirm->AddComponent<Engine::Button>().OnClick().AddListener(panel, [&panel, chosen] {
        // With no star tapped chosen is 0 and would count as a low rating, which is why the group
        // must stay inactive until the first tap.
        if (*chosen >= HIGH_FROM)
            panel.OnClickManyStars();
        else
            panel.OnClickLittleStars();
    });
    auto* close = CreateUI("Close", root->GetTransform());
    Rect(*close).SetAnchoredPosition({440.0f, 700.0f});
    Rect(*close).SetSizeDelta({120.0f, 120.0f});
    close->AddComponent<Engine::Image>();
    close->AddComponent<Engine::Button>().OnClick().AddListener(panel, [&panel] { panel.OnClickBack(); });
    return root;
}

}  // namespace

// Stores builders under their addresses; no object is created yet. A new panel needs a
// registration here or in one of the functions called below, and a row in BuildPanelStack. The
// badges have no row, because StartGameLogic is given their addresses directly.
void RegisterPanelTemplates() {
    Engine::Templates::Register(START_PANEL_TEMPLATE, BuildStartPanel);
    Engine::Templates::Register(GAMEPLAY_PANEL_TEMPLATE, BuildGamePlayPanel);
    Engine::Templates::Register(SETTINGS_PANEL_TEMPLATE, BuildSettingsPanel);
    Engine::Templates::Register(RATE_US_PANEL_TEMPLATE, BuildRateUsPanel);
    // A builder takes just the scene, so the two badge lambdas supply the type and let both
    // templates share BuildBadge.
    Engine::Templates::Register(LEVEL_NUMBER_BADGE_TEMPLATE, [](Engine::Scene& scene) {
        return BuildBadge(scene, LevelPanelType::Number);
    });
    Engine::Templates::Register(LEVEL_BOSS_BADGE_TEMPLATE,
                                [](Engine::Scene& scene) { return BuildBadge(scene, LevelPanelType::Ass); });
    RegisterResultPanelTemplates();
    RegisterStorePanelTemplates();
    RegisterPrizePanelTemplates();
    RegisterTrySkinPanelTemplates();
    RegisterUpgradePanelTemplates();
    RegisterDuelPanelTemplates();
    RegisterLocationPanelTemplates();
}

// Creates the canvas and the id table, but no panels. The keys are the PanelId values cast to int,
// and the addresses must match those used at registration, including the ones that come from the
// other panel headers.
void BuildPanelStack(Engine::Scene& scene) {
    auto* canvas = GameObject::CreateWith<RectTransform>("Canvas", &scene);
    canvas->AddComponent<Engine::Canvas>();
    auto& ui = canvas->AddComponent<Modules::UI::UI>();
    ui._templatePanels = {{int(Modules::UI::PanelId::StartPanel), START_PANEL_TEMPLATE},
                          {int(Modules::UI::PanelId::GamePlayPanel), GAMEPLAY_PANEL_TEMPLATE},
                          {int(Modules::UI::PanelId::Settings), SETTINGS_PANEL_TEMPLATE},
                          {int(Modules::UI::PanelId::RateUs), RATE_US_PANEL_TEMPLATE},
                          {int(Modules::UI::PanelId::WinPanel), WIN_PANEL_TEMPLATE},
                          {int(Modules::UI::PanelId::LosePanel), LOSE_PANEL_TEMPLATE},
                          {int(Modules::UI::PanelId::WinGate), WIN_GATE_PANEL_TEMPLATE},
                          {int(Modules::UI::PanelId::FinishUpgrades), FINISH_UPGRADES_PANEL_TEMPLATE},
                          {int(Modules::UI::PanelId::FightJolvek), FIGHT_JOLVEK_PANEL_TEMPLATE},
                          {int(Modules::UI::PanelId::Store), STORE_PANEL_TEMPLATE},
                          {int(Modules::UI::PanelId::Prize), PRIZE_PANEL_TEMPLATE},
                          {int(Modules::UI::PanelId::TryNewSkinBuy), TRY_NEW_SKIN_BUY_PANEL_TEMPLATE},
                          {int(Modules::UI::PanelId::Location), LOCATION_PANEL_TEMPLATE}};
}

}  // namespace Jolvo::Scenes
