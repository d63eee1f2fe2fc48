#pragma once
// A store item as the catalogue lists it. In the catalogue's JSON an item is
// an object with these fields and an optional "kind": "StoreItemSettings"
// (the default) or "StoreItemSettingsExtended" (adds "_weight").
#include <memory>
#include <string>

#include "engine/assets/SettingsFields.h"
#include "store/IItemSettings.h"

namespace Modules::Store {

class StoreItemSettings : public IItemSettings {
public:
    std::string _id;
    int _price = 0;
    bool _isLocked = true;
    bool _canBeSell = true;

    const std::string& Id() const override { return _id; }
    int Price() const override { return _price; }
    bool IsLocked() const override { return _isLocked; }
    bool CanBeSell() const override { return _canBeSell; }

    virtual void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _id);
        ENGINE_SETTINGS_FIELD(f, _price);
        ENGINE_SETTINGS_FIELD(f, _isLocked);
        ENGINE_SETTINGS_FIELD(f, _canBeSell);
    }
};

}  // namespace Modules::Store

namespace Engine {

template <>
struct SettingsCodec<std::shared_ptr<Modules::Store::StoreItemSettings>> {
    static bool Read(const SettingsJson& j, std::shared_ptr<Modules::Store::StoreItemSettings>& value,
                     SettingsContext& c);
};

}  // namespace Engine
