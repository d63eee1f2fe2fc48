#pragma once
// The skin catalogue: the store pages in order (content: Settings/StorePageSettings).
#include <vector>

#include "engine/assets/SettingsFields.h"
#include "store/StorePage.h"

struct StorePageSettings {
    std::vector<StorePage> _storePages;

    const std::vector<StorePage>& StorePages() const { return _storePages; }
    std::vector<StorePage>& StorePages() { return _storePages; }

    void DeclareFields(Engine::SettingsFields& f) { ENGINE_SETTINGS_FIELD(f, _storePages); }
};
