/*
 * Builds the prize screen and its chests as object templates. One function template makes the
 * parts that every chest shares, and a small builder for each kind adds its price range or its
 * portrait. The screen's builder creates no chests: it gives its manager the chest addresses and
 * an empty row of places to put them in. The addresses used there and those registered at the end
 * must therefore stay the same.
 */
#include "scenes/PrizePanel.h"

#include <algorithm>

#include "core/ui/PanelId.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetReference.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/NoThanksPrizeButton.h"
#include "rewards/PrizeItemCoins.h"
#include "rewards/PrizeItemHammers.h"
#include "rewards/PrizeItemSkin.h"
#include "rewards/RewardedAdsAbilityControl.h"
#include "rewards/ScreenPrizeManager.h"
#include "rewards/SuitcaseRewardedButton.h"
#include "scenes/PrizePanelSettings.h"
#include "scenes/TemplateParts.h"
#include "scenes/UiBuilders.h"

namespace Jolvo::Scenes {

namespace {

using Engine::GameObject;
using Modules::UI::PanelId;

// Returns the settings by value, and each builder asks for them when it runs, so no builder
// depends on another having run first.
PrizePanelSettings Values() {
    return TemplateParts::LoadSettings<PrizePanelSettings>(PRIZE_PANEL_SETTINGS);
}

// Accepts exactly two rising numbers and otherwise falls back to 150 to 450. {200, 300} passes,
// while {300, 300}, {300, 200} and a lone 200 do not. The negated comparison also turns away a
// NaN.
Engine::Vector2 Range(const std::vector<float>& range) {
    if (range.size() != 2 || !(range[0] < range[1])) return {150.0f, 450.0f};
    return {range[0], range[1]};
}

// Pictures take no raycasts, so an icon or portrait lying on a button does not swallow the tap
// meant for it.
GameObject* Picture(GameObject& parent, const char* name, Engine::Vector2 position, Engine::Vector2 size) {
    auto* go = Place(parent, name, position, size);
    go->AddComponent<Engine::Image>().SetRaycastTarget(false);
    return go;
}

// A chest: the tappable body "Chest" (its animator, the cost or portrait),
// the opening's animator on the root, the open button "Open" (video icon
// "Ads") with the free opening's button "Free" over it until a chest has
// opened, and the opened mark "Checker".
template <class Item>
Item& BuildChest(Engine::Scene& scene, const char* name, bool bestReward) {
    auto* root = GameObject::CreateWith<Engine::RectTransform>(name, &scene);
    Rect(*root).SetSizeDelta({300.0f, 420.0f});
    auto& item = root->AddComponent<Item>();
    item._isBestReward = bestReward;
    // A local static in a function template exists once per Item type, so chests of one kind share
    // this controller while each has its own Animator.
    static const auto opening = TriggersController("PrizeChestOpening", {"Open"});
    auto& openingAnimator = root->AddComponent<Engine::Animator>();
    openingAnimator.SetRuntimeAnimatorController(opening);
    item._animatorRoot = &openingAnimator;
    auto* body = Place(*root, "Chest", {0.0f, 60.0f}, {280.0f, 280.0f});
    // The image is the surface that taps hit; without a graphic the button below would receive
    // none.
    body->AddComponent<Engine::Image>();
    static const auto looks = TriggersController("PrizeChest", {"begin", "Begin", "Play"});
    auto& mainAnimator = body->AddComponent<Engine::Animator>();
    mainAnimator.SetRuntimeAnimatorController(looks);
    item._animatorMain = &mainAnimator;
    item._rootObject = body;
    // The lambda keeps a reference to the item, which is a component on the root above this
    // button. The chest's body and the free button both call the item directly.
    body->AddComponent<Engine::Button>().OnClick().AddListener(item, [&item] { item.OnClick(); });
    auto* open = Place(*root, "Open", {0.0f, -160.0f}, {260.0f, 90.0f});
    open->AddComponent<Engine::Image>();
    auto& openButton = open->AddComponent<Engine::Button>();
    auto& suitcase = open->AddComponent<Trosmel::SuitcaseRewardedButton>();
    suitcase.suitcaseItem = &item;
    // Unlike the chest's body, this button goes through the suitcase component, which holds the
    // item it is to open.
    openButton.OnClick().AddListener(suitcase, [&suitcase] { suitcase.OnClickAds(); });
    auto* ads = Picture(*open, "Ads", {-90.0f, 0.0f}, {60.0f, 60.0f});
    suitcase._buttonAds = ads;
    auto& control = open->AddComponent<RewardedAdsAbilityControl>();
    control._button = &openButton;
    control._adsIcon = ads;
    // Same place and size as the "Ads" picture, so the two overlap whenever both are active.
    control._indicator = Picture(*open, "Indicator", {-90.0f, 0.0f}, {60.0f, 60.0f});
    control._placement = "prize_box2";
    Label(*open, "Label", {30.0f, 0.0f}, "Open");
    item.SetButtonRewarded(&suitcase);
    // The first, free opening's button over the open button, until a chest has opened.
    auto* free = Place(*root, "Free", {0.0f, -160.0f}, {260.0f, 90.0f});
    // This button has the open button's rectangle and is a later sibling, so it is drawn on top
    // and takes the taps for as long as it is active.
    free->AddComponent<Engine::Image>();
    auto& freeButton = free->AddComponent<Engine::Button>();
    freeButton.OnClick().AddListener(item, [&item] { item.OnClick(); });
    Label(*free, "Label", {0.0f, 0.0f}, "Free");
    item._firstStateButton = &freeButton;
    auto* checker = Picture(*root, "Checker", {0.0f, -160.0f}, {90.0f, 90.0f});
    checker->SetActive(false);
    // The suitcase and the item both point to this one mark, which starts hidden where the buttons
    // are.
    suitcase._checker = checker;
    item._buttonPostOpen = checker;
    return item;
}

// A template because it writes the _text member of the concrete item type; it compiles for any
// kind that has one.
template <class Item>
void Costed(Item& item, Engine::Text& text) {
    item._text = &text;
}

GameObject* BuildCoinsChest(Engine::Scene& scene) {
    const PrizePanelSettings values = Values();
    auto& item = BuildChest<Trosmel::PrizeItemCoins>(scene, "Coins", values._coinsBestReward);
    // Checked on the way in, so the item receives rising bounds even when the file's list is
    // damaged.
    item._rangeCoin = Range(values._rangeCoin);
    // The label is a child of the chest's body and moves with it. The body is 280 high, so its
    // lower edge is at -140 and -90 lies inside.
    Costed(item, Label(*item._rootObject, "Cost", {0.0f, -90.0f}));
    return &item.GetGameObject();
}

GameObject* BuildHammersChest(Engine::Scene& scene) {
    const PrizePanelSettings values = Values();
    auto& item = BuildChest<Trosmel::PrizeItemHammers>(scene, "Hammers", values._hammersBestReward);
    item._rangeHammer = Range(values._rangeHammer);
    Costed(item, Label(*item._rootObject, "Cost", {0.0f, -90.0f}));
    return &item.GetGameObject();
}

// This kind has a portrait in place of a price, so it needs neither a range nor a cost label.
GameObject* BuildSkinChest(Engine::Scene& scene) {
    auto& item = BuildChest<Trosmel::PrizeItemSkin>(scene, "Skin", Values()._skinBestReward);
    item._preview =
        Picture(*item._rootObject, "Preview", {0.0f, 0.0f}, {200.0f, 200.0f})->GetComponent<Engine::Image>();
    item._skinsSettings = PlayerCharactersAllSkinsSettings::Load();
    return &item.GetGameObject();
}

// The screen: the best reward's picture "BestAward", the chests' row
// "Content" with its three places "Slot0".."Slot2", and the exits "NoThanks"
// and "Next".
GameObject* BuildPrizePanel(Engine::Scene& scene) {
    const PrizePanelSettings values = Values();
    auto* root = BuildPanelRoot(scene, "Prize", PanelId::Prize);
    root->AddComponent<Engine::Image>().SetColor(Engine::Color(0, 0, 0, 0.7f));
    static const auto screen = TriggersController("PrizeScreen", {"In", "Out"});
    auto& animator = root->AddComponent<Engine::Animator>();
    animator.SetRuntimeAnimatorController(screen);
    auto& manager = root->AddComponent<Trosmel::ScreenPrizeManager>();
    manager._animator = &animator;
    // Out-of-range settings are pulled to the nearest limit: 0 becomes 1 and 250 becomes 100. A
    // negative delay below becomes 0.
    manager._chanceToOpenDiamond = std::clamp(values._chanceToOpenDiamond, 1, 100);
    manager._delayShowChests = std::max(values._delayShowChests, 0.0f);
    manager._delayNoThanks = std::max(values._delayNoThanks, 0.0f);
    manager._skinsSettings = PlayerCharactersAllSkinsSettings::Load();
    manager._storePageSettings.SetReference(Engine::AssetReference("Settings/StorePageSettings"));
    // These are template addresses, not objects, so the chest templates must be registered before
    // the manager creates from them. The diamonds field takes the hammer chest.
    manager._itemCoins = PRIZE_COINS_TEMPLATE;
    manager._itemDiamonds = PRIZE_HAMMERS_TEMPLATE;
    manager._itemSkins = PRIZE_SKIN_TEMPLATE;
    Label(*root, "Title", {0.0f, 700.0f}, "Prize");
    manager._bestAwardContent =
        Picture(*root, "BestAward", {0.0f, 400.0f}, {300.0f, 300.0f})->GetComponent<Engine::Image>();
    auto* content = Place(*root, "Content", {0.0f, -50.0f}, {1000.0f, 460.0f});
    // The loop below indexes this array up to COUNT_ITEMS, so a larger count needs more names and
    // a wider row. The centres fall at x = -330, 0 and 330; places 300 wide leave gaps of 30 and
    // reach from -480 to 480, inside the row's 1000.
    const char* slots[] = {"Slot0", "Slot1", "Slot2"};
    for (int i = 0; i < Trosmel::ScreenPrizeManager::COUNT_ITEMS; ++i)
        Place(*content, slots[i], {-330.0f + 330.0f * float(i), 0.0f}, {300.0f, 420.0f});
    manager._content = content;
    // Both exits have the same component and the same rectangle and differ in name, label and the
    // manager's field that receives them. As they overlap, only one should be active at a time.
    for (const bool noThanks : {true, false}) {
        auto* exit = Place(*root, noThanks ? "NoThanks" : "Next", {0.0f, -600.0f}, {480.0f, 140.0f});
        exit->AddComponent<Engine::Image>();
        auto& leave = exit->AddComponent<NoThanksPrizeButton>();
        exit->AddComponent<Engine::Button>().OnClick().AddListener(leave, [&leave] { leave.OnClick(); });
        Label(*exit, "Label", {0.0f, 0.0f}, noThanks ? "No, thanks" : "Continue");
        (noThanks ? manager._noThankYouButton : manager._nextButton) = exit;
    }
    return root;
}

}  // namespace

// The screen is registered together with its chests because its manager finds them by these
// addresses.
void RegisterPrizePanelTemplates() {
    Engine::Templates::Register(PRIZE_PANEL_TEMPLATE, BuildPrizePanel);
    Engine::Templates::Register(PRIZE_COINS_TEMPLATE, BuildCoinsChest);
    Engine::Templates::Register(PRIZE_HAMMERS_TEMPLATE, BuildHammersChest);
    Engine::Templates::Register(PRIZE_SKIN_TEMPLATE, BuildSkinChest);
}

}  // namespace Jolvo::Scenes
