#pragma once
// A store item as the store pages list it.
#include <string>

#include "engine/assets/SettingsFields.h"
#include "store/IItemSettings.h"

class StoreItemSettings : public IItemSettings {
public:
    std::string _id;
    bool _isLocked = true;

    const std::string& Id() const override { return _id; }
    bool IsLocked() const override { return _isLocked; }

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _id);
        ENGINE_SETTINGS_FIELD(f, _isLocked);
    }
};
