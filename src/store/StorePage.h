#pragma once
// One page of the skin store: its items in order.
#include <vector>

#include "engine/assets/SettingsFields.h"
#include "store/StoreItemSettings.h"

struct StorePage {
    std::vector<StoreItemSettings> _items;

    const std::vector<StoreItemSettings>& Items() const { return _items; }

    void DeclareFields(Engine::SettingsFields& f) { ENGINE_SETTINGS_FIELD(f, _items); }
};
