#pragma once
// A store item with a weight (read by the weighted draws of saved values).
#include "store/StoreItemSettings.h"

class StoreItemSettingsExtended : public StoreItemSettings {
public:
    int _weight = 0;

    int Weight() const { return _weight; }

    void DeclareFields(Engine::SettingsFields& f) {
        StoreItemSettings::DeclareFields(f);
        ENGINE_SETTINGS_FIELD(f, _weight);
    }
};
