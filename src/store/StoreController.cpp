/*
 * Builds and tears down the row of store pages and works out which items are locked or affordable.
 * Initialize creates the pages, binds cells to items through AddCell, then starts the scroll snap,
 * whose index changes drive UpdatePageIndex. A tap travels from a cell's click event to
 * SelectItem. The queries read the catalogue and the saves anew on each call; GetCurrentPageItems
 * also searches the built cells.
 */
#include "store/StoreController.h"

#include <algorithm>

#include "core/saves/Saves.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "engine/ui/GridLayoutGroup.h"
#include "store/StoreScrollSnap.h"

namespace Modules::Store {

namespace {

// The lock asked for here is the saved one, not the starting value in the settings. Null entries
// are skipped, so callers may dereference what they get.
void AppendLocked(const StorePage& page, StoreController::ItemList& out) {
    for (const auto& item : page.Items())
        if (item && item->CanBeSell() && Modules::Saves::Saves::StoreItem(*item).IsLocked())
            out.push_back(item);
}

}  // namespace

StoreController::ItemList StoreController::LockedItems(const Modules::Store::StorePageSettings* settings) {
    ItemList out;
    if (settings)
        for (const StorePage& page : settings->StorePages()) AppendLocked(page, out);
    return out;
}

StoreController::ItemList StoreController::LockedItemsOfPage(
    const Modules::Store::StorePageSettings* settings, int page) {
    ItemList out;
    if (settings && page >= 0 && page < int(settings->StorePages().size()))
        AppendLocked(settings->StorePages()[size_t(page)], out);
    return out;
}

// An item must be locked both in the saves and in its settings. The price may equal the balance:
// 100 coins are enough for a price of 100, 99 are not.
bool StoreController::CanBuySomething(const Modules::Store::StorePageSettings* settings) {
    int coins = Modules::Saves::Saves::SoftCurrency().Value();
    for (const auto& item : LockedItems(settings))
        if (item->IsLocked() && item->Price() <= coins) return true;
    return false;
}

StoreController::ItemList StoreController::GetLockedStoreItems() const {
    return LockedItems(StorePageSettings());
}

int StoreController::CurrentIndex() const {
    return _storeScrollSnap ? _storeScrollSnap->CurrentIndex() : 0;
}

StoreController::ItemList StoreController::GetCurrentPageLockedItems() const {
    return LockedItemsOfPage(StorePageSettings(), CurrentIndex());
}

// Matches cells to the page's items by id, so the result follows the order of the built cells. The
// raw pointers last only as long as the cells, which go when the store closes.
std::vector<IStoreItem*> StoreController::GetCurrentPageItems() const {
    std::vector<IStoreItem*> out;
    const Modules::Store::StorePageSettings* settings = StorePageSettings();
    int index = CurrentIndex();
    if (!settings || index < 0 || index >= int(settings->StorePages().size())) return out;
    const auto& items = settings->StorePages()[size_t(index)].Items();
    for (const auto& cell : _storeItems) {
        if (!cell || !cell->Settings()) continue;
        const std::string& id = cell->Settings()->Id();
        if (std::any_of(items.begin(), items.end(),
                        [&](const auto& item) { return item && item->Id() == id; }))
            out.push_back(cell.Get());
    }
    return out;
}

bool StoreController::IsStoreObjectCanBuy() const {
    return CanBuySomething(StorePageSettings());
}

// Settings go in before Init, which reads the lock and the selection through them. The click
// handler captures this, so its subscription is kept in _cellClicks to be dropped at teardown.
void StoreController::AddCell(IStoreItem& cell, std::shared_ptr<const IItemSettings> item) {
    cell.SetSettings(std::move(item));
    _cellClicks.push_back(cell.OnItemClicked().Subscribe([this](const std::string& id) { SelectItem(id); }));
    cell.Init();
    _storeItems.emplace_back(&cell);
}

void StoreController::Initialize() {
    // Close destroys the page objects but leaves these lists filled; without clearing, a second
    // opening would append to dead entries.
    _pages.clear();
    _storeItems.clear();
    _cellClicks.clear();
    const Modules::Store::StorePageSettings* settings = StorePageSettings();
    static const std::vector<StorePage> none;
    const std::vector<StorePage>& pages = settings ? settings->StorePages() : none;
    if (_content) {
        if (auto* grid = _content->GetComponent<Engine::GridLayoutGroup>()) {
            grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
            // One column per page puts the pages in a single row; three pages of width 500 make
            // the content 1500 wide.
            grid->SetConstraintCount(int(pages.size()));
            _content->SetSizeDelta({grid->CellSize().x * float(pages.size()), 0.0f});
        }
    }
    for (const StorePage& page : pages) {
        Engine::GameObject* instance = Engine::Instantiate(page.Page(), _content.Get());
        if (!instance) {
            Engine::Log::Error("Store page template '" + page.Page() + "' cannot be built");
            continue;
        }
        if (!page.UseExistingItems()) {
            Engine::Log::Debug("Create page false");
            for (const auto& item : page.Items()) {
                Engine::GameObject* go = Engine::Instantiate(_storeItemComponent, &instance->GetTransform());
                IStoreItem* cell = go ? go->GetComponent<IStoreItem>() : nullptr;
                if (!cell) {
                    Engine::Log::Error("Store cell template '" + _storeItemComponent + "' has no store cell");
                    if (go) Engine::Object::Destroy(go);
                    continue;
                }
                AddCell(*cell, item);
            }
        } else {
            auto cells = instance->GetComponentsInChildren<IStoreItem>();
            // Cells and items pair up by position until the shorter list ends: with four cells and
            // three items, the fourth cell gets no settings and no click handler here.
            for (size_t j = 0; j < cells.size() && j < page.Items().size(); ++j)
                AddCell(*cells[j], page.Items()[j]);
        }
        _pages.emplace_back(dynamic_cast<Engine::RectTransform*>(&instance->GetTransform()));
    }
    if (_storeScrollSnap) {
        // The snap counts the pages under the content, so it starts after they are built. Its Init
        // can announce an index before the subscription below exists, hence the direct
        // UpdatePageIndex call.
        _storeScrollSnap->Init();
        _indexChanged =
            _storeScrollSnap->OnChangeIndex.Subscribe([this](int index) { UpdatePageIndex(index); });
        UpdatePageIndex(_storeScrollSnap->CurrentIndex());
    } else {
        UpdatePageIndex(0);
    }
}

void StoreController::Close() {
    // Unsubscribing first keeps a late index change from showing decorations again.
    _indexChanged.Unsubscribe();
    DestroyStoreItems();
    DisableAllViewObjects();
}

void StoreController::DestroyStoreItems() {
    _cellClicks.clear();
    for (const auto& page : _pages)
        if (page) Engine::Object::Destroy(&page->GetGameObject());
}

void StoreController::DisableAllViewObjects() {
    for (const StorePageViewElements& elements : _storePageViewElements)
        for (const auto& go : elements.ViewObjects())
            if (go && go->ActiveSelf()) go->SetActive(false);
}

void StoreController::UpdatePageIndex(int index) {
    DisableAllViewObjects();
    const Modules::Store::StorePageSettings* settings = StorePageSettings();
    // The empty check also guards the clamp, whose upper bound would be -1. With three pages an
    // index of 5 becomes 2.
    if (!settings || settings->StorePages().empty()) return;
    index = std::clamp(index, 0, int(settings->StorePages().size()) - 1);
    const std::string& kind = settings->StorePages()[size_t(index)].PageType();
    for (const StorePageViewElements& elements : _storePageViewElements)
        if (elements.PageType() == kind)
            for (const auto& go : elements.ViewObjects())
                if (go) go->SetActive(true);
}

void StoreController::SelectItem(const std::string& id) {
    auto found =
        std::find_if(_storeItems.begin(), _storeItems.end(), [&](const Engine::Ref<IStoreItem>& cell) {
            return cell && cell->Settings() && cell->Settings()->Id() == id;
        });
    if (found == _storeItems.end()) {
        Engine::Log::Error("Selected hole is empty");
        return;
    }
    IStoreItem* cell = found->Get();
    if (cell->IsLocked()) return;
    // Old frames go before Select: in StoreItemComponent, IsSelected compares with the saved id,
    // so once Select has stored the new one the old cell would no longer count as selected and
    // would keep its frame.
    for (const auto& other : _storeItems)
        if (other && other->IsSelected()) other->Deselect();
    cell->Select();
}

}  // namespace Modules::Store
