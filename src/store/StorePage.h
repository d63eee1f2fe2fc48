#pragma once
// One page of the skin store: its kind (page decorations are matched to pages
// by it), its items in cell order, the template of its layout object, and
// whether that object already holds its cells.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/SettingsFields.h"
#include "store/StoreItemSettings.h"

namespace Modules::Store {

struct StorePage {
    std::string _pageType;
    std::vector<std::shared_ptr<StoreItemSettings>> _items;
    std::string _storePage;  // template address of the page's layout object
    bool _useExistingItems = false;

    const std::string& PageType() const { return _pageType; }
    const std::vector<std::shared_ptr<StoreItemSettings>>& Items() const { return _items; }
    const std::string& Page() const { return _storePage; }
    bool UseExistingItems() const { return _useExistingItems; }

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _pageType);
        ENGINE_SETTINGS_FIELD(f, _items);
        ENGINE_SETTINGS_FIELD(f, _storePage);
        ENGINE_SETTINGS_FIELD(f, _useExistingItems);
    }
};

}  // namespace Modules::Store
