/*
 * Assembles the store screen in code and registers it, together with its page, cell and dot, as
 * templates under their addresses. The panel builder creates one scroll snap and one store
 * controller and hands pointers to them to the arrows, the dots and the open-item button, so these
 * two must exist before the parts that use them. Cells and dots are passed on as template
 * addresses instead of objects. Sizes, timings and amounts come from one settings record, which is
 * read again for each panel and each page built.
 */
#include "scenes/StorePanel.h"

#include "core/ui/ButtonBackUI.h"
#include "core/ui/LocalizedText.h"
#include "core/ui/Panel.h"
#include "core/ui/PanelId.h"
#include "engine/assets/Assets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "scenes/StorePanelSettings.h"
#include "scenes/UiBuilders.h"
#include "store/AddCurrencyButton.h"
#include "store/CustomOpenStoreItemButton.h"
#include "store/DynamicPagesCounter.h"
#include "store/PagePointer.h"
#include "store/StoreController.h"
#include "store/StoreScrollSnap.h"
#include "store/StoreSkinComponent.h"

namespace Jolvo::Scenes {
namespace {

using Engine::GameObject;
using Engine::Vector2;

// The record is copied before the handle is released, so nothing returned here depends on the
// loaded asset. When the load gives no result, the default field values are used.
StorePanelSettings Values() {
    auto handle = Engine::Assets::LoadAsset<StorePanelSettings>(STORE_PANEL_SETTINGS);
    StorePanelSettings values = handle.Result() ? *handle.Result() : StorePanelSettings{};
    handle.Release();
    return values;
}

// An interface object at a place with a size; with an image when `graphic`.
GameObject* Place(const char* name, Engine::Transform& parent, Vector2 position, Vector2 size,
                  bool graphic = true) {
    auto* go = CreateUI(name, parent);
    Rect(*go).SetAnchoredPosition(position);
    Rect(*go).SetSizeDelta(size);
    // Images made here ignore raycasts, so decoration lying over a button does not take its
    // clicks. AddButton and the scroll view switch raycasts back on where they are needed.
    if (graphic) go->AddComponent<Engine::Image>().SetRaycastTarget(false);
    return go;
}

// The label fills its parent, whatever size that has, and lets clicks through to it. The text is
// set as given, without translation; a caller that wants it translated adds a LocalizedText, as
// the open-item caption does.
Engine::Text& AddLabel(GameObject& parent, const char* name, const std::string& text) {
    auto* go = CreateUI(name, parent.GetTransform());
    Stretch(*go);
    auto& label = go->AddComponent<Engine::Text>();
    label.SetRaycastTarget(false);
    label.SetText(text);
    return label;
}

// The object must already carry an Image, as those from Place do by default, because the image is
// used without a check. Raycasts are turned on since Place turned them off and the button would
// get no clicks.
Engine::Button& AddButton(GameObject& go) {
    go.GetComponent<Engine::Image>()->SetRaycastTarget(true);
    return go.AddComponent<Engine::Button>();
}

// The page comes without cells. The fixed column count makes the grid break rows by number and not
// by width: with the fallback values three cells of 280 take 840 of a page 900 wide, so a larger
// count or cell size needs a wider page.
GameObject* BuildPage(Engine::Scene& scene) {
    const StorePanelSettings v = Values();
    auto* root = GameObject::CreateWith<Engine::RectTransform>("StorePage", &scene);
    root->AddComponent<Engine::LayoutElement>();
    auto& grid = root->AddComponent<Engine::GridLayoutGroup>();
    grid.SetCellSize(v._cellSize);
    grid.SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(v._columns);
    return root;
}

// The root carries the image that receives the clicks, and the children ignore raycasts, so a
// click anywhere on the cell reaches the one button on the root.
GameObject* BuildCell(Engine::Scene& scene) {
    auto* root = GameObject::CreateWith<Engine::RectTransform>("StoreCell", &scene);
    root->AddComponent<Engine::Image>();
    auto& cell = root->AddComponent<StoreDemo::StoreSkinComponent>();
    cell._skinsSettings.SetReference(Engine::AssetReference("Skins/AllSkins"));
    Vector2 size{240.0f, 240.0f};
    cell._itemImage = Place("Picture", root->GetTransform(), {}, size)->GetComponent<Engine::Image>();
    cell._itemSelect = &Rect(*Place("Select", root->GetTransform(), {}, size));
    cell._itemLocked = &Rect(*Place("Locked", root->GetTransform(), {}, {80.0f, 80.0f}));
    cell._highLighted = Place("HighLight", root->GetTransform(), {}, size);
    cell._unlockEffect = Place("UnlockEffect", root->GetTransform(), {}, size);
    // Of the children only the picture is visible at first. The state markers and the effect start
    // hidden, so a fresh cell shows no state until something activates them.
    for (GameObject* go : {&cell._itemSelect->GetGameObject(), &cell._itemLocked->GetGameObject(),
                           cell._highLighted.Get(), cell._unlockEffect.Get()})
        go->SetActive(false);
    root->AddComponent<Engine::Button>().OnClick().AddListener(cell, [&cell] { cell.OnClickedInvoke(); });
    return root;
}

// The lit part has the same size as the dot and covers it when active, so switching one child is
// enough to mark a page. It starts unlit.
GameObject* BuildDot(Engine::Scene& scene) {
    auto* root = GameObject::CreateWith<Engine::RectTransform>("PageDot", &scene);
    Rect(*root).SetSizeDelta({40.0f, 40.0f});
    root->AddComponent<Engine::Image>().SetRaycastTarget(false);
    auto& dot = root->AddComponent<Modules::Store::PagePointer>();
    dot._on = Place("On", root->GetTransform(), {}, {40.0f, 40.0f});
    dot._on->SetActive(false);
    return root;
}

void AddOpenItemButton(GameObject& root, Modules::Store::StoreController& controller,
                       const StorePanelSettings& v) {
    auto* go = Place("OpenItem", root.GetTransform(), {0.0f, -560.0f}, {500.0f, 160.0f});
    auto& open = go->AddComponent<Modules::Store::CustomOpenStoreItemButton>();
    open._storeController = &controller;
    open._button = &AddButton(*go);
    // Both labels stretch over the same button and start empty. Only the caption is tied to a
    // translated term; the price is left for the button's component to fill.
    open._textStars = &AddLabel(*go, "Price", "");
    open._textOpen = &AddLabel(*go, "Caption", "");
    auto& caption = open._textOpen->GetGameObject().AddComponent<LocalizedText>();
    caption._term = Engine::LocalizedString("Open");
    caption._text = open._textOpen.Get();
    open._starImage =
        Place("Coin", go->GetTransform(), {-180.0f, 0.0f}, {60.0f, 60.0f})->GetComponent<Engine::Image>();
    open._buttonFx = Place("Fx", go->GetTransform(), {}, {520.0f, 180.0f});
    open._firstPause = v._firstPause;
    open._decreasePauseStep = v._decreasePauseStep;
    open._inactiveColor = v._inactiveColor;
    // An empty address leaves the reference unset, which is how the settings ask for no haptic.
    if (!v._vibrationConfig.empty())
        open._vibrationConfig.SetReference(Engine::AssetReference(v._vibrationConfig));
    open._button->OnClick().AddListener(open, [&open] { open.OnClick(); });
    // Shown only on pages of the skin kind: every page change enables it afresh.
    controller._storePageViewElements.push_back({STORE_SKIN_PAGE_KIND, {go}});
}

GameObject* BuildStorePanel(Engine::Scene& scene) {
    const StorePanelSettings v = Values();
    auto* root = BuildPanelRoot(scene, "StorePanel", Modules::UI::PanelId::Store);
    root->AddComponent<Engine::Image>().SetColor(Engine::Color(0, 0, 0, 0.85f));

    // The scroll view, one page wide, with the row of pages.
    auto* scroll = Place("Scroll", root->GetTransform(), {0.0f, 100.0f}, v._pageSize);
    // The view's own image takes raycasts so that a drag can also begin in the gaps between the
    // cells.
    scroll->GetComponent<Engine::Image>()->SetRaycastTarget(true);
    scroll->AddComponent<Engine::CanvasGroup>();
    auto* content = CreateUI("Content", scroll->GetTransform());
    // Anchors and pivot sit at the left middle, so when the row is widened it grows to the right
    // and its left edge stays put. It starts one page wide.
    auto& row = Rect(*content);
    row.SetAnchorMin({0.0f, 0.5f});
    row.SetAnchorMax({0.0f, 0.5f});
    row.SetPivot({0.0f, 0.5f});
    row.SetSizeDelta({v._pageSize.x, v._pageSize.y});
    // One grid cell is exactly one page, so each page placed in the row fills the scroll view.
    content->AddComponent<Engine::GridLayoutGroup>().SetCellSize(v._pageSize);
    auto& scrollRect = scroll->AddComponent<Engine::ScrollRect>();
    scrollRect.SetContent(&row);
    scrollRect.SetVertical(false);
    // The scroll view neither clamps the row nor springs it back, so it does not pull against the
    // positions the snap component sets.
    scrollRect.SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);
    auto& snap = scroll->AddComponent<Modules::Store::StoreScrollSnap>();
    snap._startingIndex = v._startingIndex;
    snap._lerpTimeMilliSeconds = v._lerpTimeMilliSeconds;
    snap._triggerPercent = v._triggerPercent;
    snap._triggerAcceleration = v._triggerAcceleration;

    // The arrows.
    float arrowX = v._pageSize.x * 0.5f + 40.0f;
    // With the fallback page width of 900 the arrows' centres lie at 900 * 0.5 + 40 = 490 on
    // either side. An arrow 70 wide then spans 455 to 525, just outside the page edge at 450. The
    // height of 100 matches the scroll view's centre.
    auto* left = Place("Left", root->GetTransform(), {-arrowX, 100.0f}, {70.0f, 140.0f});
    AddButton(*left).OnClick().AddListener(snap, [&snap] { snap.SnapToPrev(); });
    auto* right = Place("Right", root->GetTransform(), {arrowX, 100.0f}, {70.0f, 140.0f});
    AddButton(*right).OnClick().AddListener(snap, [&snap] { snap.SnapToNext(); });
    snap._leftNavigationButton = left;
    snap._rightNavigationButton = right;

    // The controller on its own object, after the scroll view exists.
    auto* store = CreateUI("Store", root->GetTransform());
    auto& controller = store->AddComponent<Modules::Store::StoreController>();
    controller._storePageSettings.SetReference(Engine::AssetReference("Settings/StorePageSettings"));
    controller._storeItemComponent = STORE_CELL_TEMPLATE;
    controller._content = &row;
    controller._storeScrollSnap = &snap;

    // The dots under the row.
    auto* dots = Place("Dots", root->GetTransform(), {0.0f, -440.0f}, {0.0f, 60.0f});
    // The counter needs both the snap and the controller, so it is built after them.
    auto& counter = dots->AddComponent<Modules::Store::DynamicPagesCounter>();
    counter._storeScrollSnap = &snap;
    counter._storeController = &controller;
    counter._onePageBackgroundPanelSize = v._onePageBackgroundPanelSize;
    counter._pagePointerTemplate = STORE_PAGE_DOT_TEMPLATE;
    counter._background = &Rect(*dots);
    auto* strip = CreateUI("Strip", dots->GetTransform());
    Stretch(*strip);
    auto& layout = strip->AddComponent<Engine::GridLayoutGroup>();
    layout.SetCellSize({40.0f, 40.0f});
    // Cell and spacing add up to the strip width per page: with the fallback 60 the spacing is 60
    // - 40 = 20, so the dots repeat every 60 units. A value under 40 would make the spacing
    // negative and the dots overlap.
    layout.SetSpacing({v._onePageBackgroundPanelSize - 40.0f, 0.0f});
    counter._parent = &strip->GetTransform();

    AddOpenItemButton(*root, controller, v);

    // The coin button: coins for a rewarded video.
    auto* coins = Place("AddCoins", root->GetTransform(), {0.0f, -760.0f}, {500.0f, 140.0f});
    auto& addCoins = coins->AddComponent<Modules::UI::AddCurrencyButton>();
    addCoins._softCurrencyAmount = v._coinsForVideo;
    addCoins._getLocalized = Engine::LocalizedString(v._coinsTerm);
    // The label starts empty because its text is built from the term and the amount: with the
    // fallbacks, "Get {0}" and 300 make "Get 300" in English.
    addCoins._text = &AddLabel(*coins, "Label", "");
    AddButton(*coins).OnClick().AddListener(addCoins, [&addCoins] { addCoins.OnClicked(); });

    // Back to the start panel.
    auto* close = Place("Close", root->GetTransform(), {440.0f, 880.0f}, {120.0f, 120.0f});
    close->AddComponent<ButtonBackUI>()._button = &AddButton(*close);
    return root;
}

}  // namespace

// Only the builder functions are handed over here. The addresses must be registered before a panel
// is created, since the store's controller and dots refer to the cell and dot templates by
// address.
void RegisterStorePanelTemplates() {
    Engine::Templates::Register(STORE_PANEL_TEMPLATE, BuildStorePanel);
    Engine::Templates::Register(STORE_PAGE_TEMPLATE, BuildPage);
    Engine::Templates::Register(STORE_CELL_TEMPLATE, BuildCell);
    Engine::Templates::Register(STORE_PAGE_DOT_TEMPLATE, BuildDot);
}

}  // namespace Jolvo::Scenes
