#pragma once
// The skin catalogue: the store pages in order, left to right
// (content: Settings/StorePageSettings). Item ids are unique across pages.
#include <vector>

#include "engine/assets/SettingsFields.h"
#include "store/StorePage.h"

namespace Modules::Store {

struct StorePageSettings {
    std::vector<StorePage> _storePages;

    const std::vector<StorePage>& StorePages() const { return _storePages; }
    std::vector<StorePage>& StorePages() { return _storePages; }

    void DeclareFields(Engine::SettingsFields& f) { ENGINE_SETTINGS_FIELD(f, _storePages); }
};

}  // namespace Modules::Store
