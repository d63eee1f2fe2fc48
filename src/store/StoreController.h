#pragma once
// The store screen: builds the row of pages from the catalogue and the saved
// state every time it is enabled (one cell per item, or the page's own cells
// filled in order), tears it down when disabled, selects tapped owned items,
// shows the decorations of the current page's kind, and answers the store's
// queries over the catalogue and the saved lock states.
#include <memory>
#include <string>
#include <vector>

#include "core/settings/SettingsAssetRef.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "store/IStoreItem.h"
#include "store/StorePageSettings.h"
#include "store/StorePageViewElements.h"

namespace Modules::Store {

class StoreScrollSnap;

class StoreController : public Engine::Behaviour {
public:
    using ItemList = std::vector<std::shared_ptr<const IItemSettings>>;

    SettingsAssetRef<Modules::Store::StorePageSettings> _storePageSettings;
    std::string _storeItemComponent;  // template address of a cell (its root carries an IStoreItem)
    Engine::Ref<Engine::RectTransform> _content;
    Engine::Ref<StoreScrollSnap> _storeScrollSnap;
    std::vector<StorePageViewElements> _storePageViewElements;

    // Every cell built, in page order then item order (a destroyed cell reads null).
    const std::vector<Engine::Ref<IStoreItem>>& StoreItems() const { return _storeItems; }
    Modules::Store::StorePageSettings* StorePageSettings() const { return _storePageSettings.Get(); }
    const std::vector<Engine::Ref<Engine::RectTransform>>& Pages() const { return _pages; }

    void Initialize();
    void Close();
    void UpdatePageIndex(int index);
    void SelectItem(const std::string& id);
    void DisableAllViewObjects();
    void StartDrag() { DisableAllViewObjects(); }
    void DestroyStoreItems();

    // Every item of every page, in order, that may be sold and is locked.
    ItemList GetLockedStoreItems() const;
    // The same over the current page; empty when the page index is outside the catalogue.
    ItemList GetCurrentPageLockedItems() const;
    // The cells whose item is on the current page.
    std::vector<IStoreItem*> GetCurrentPageItems() const;
    // Some locked item, locked also in its settings, costs no more than the coins.
    bool IsStoreObjectCanBuy() const;

    // The shared filters over a catalogue (the badge uses them too).
    static ItemList LockedItems(const Modules::Store::StorePageSettings* settings);
    static ItemList LockedItemsOfPage(const Modules::Store::StorePageSettings* settings, int page);
    static bool CanBuySomething(const Modules::Store::StorePageSettings* settings);

    void OnEnable() override { Initialize(); }
    void OnDisable() override { Close(); }

private:
    void AddCell(IStoreItem& cell, std::shared_ptr<const IItemSettings> item);
    int CurrentIndex() const;

    std::vector<Engine::Ref<IStoreItem>> _storeItems;
    std::vector<Engine::Ref<Engine::RectTransform>> _pages;
    std::vector<Engine::Subscription> _cellClicks;
    Engine::Subscription _indexChanged;
};

}  // namespace Modules::Store
