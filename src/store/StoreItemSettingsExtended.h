#pragma once
// A store item with a weight: weighted draws accept it when its weight is at
// most the roll, so a higher weight makes it appear only on higher rolls.
#include "store/StoreItemSettings.h"

class StoreItemSettingsExtended : public Modules::Store::StoreItemSettings {
public:
    int _weight = 0;

    int Weight() const { return _weight; }

    void DeclareFields(Engine::SettingsFields& f) override {
        StoreItemSettings::DeclareFields(f);
        ENGINE_SETTINGS_FIELD(f, _weight);
    }
};

namespace Modules::Store {

// The weight a weighted draw sees (Saves::IsWeightItem finds it beside the
// item's interface): an extended item's weight; 0 for any other item, logged
// once per item id.
int ItemWeight(const IItemSettings& item);

}  // namespace Modules::Store
