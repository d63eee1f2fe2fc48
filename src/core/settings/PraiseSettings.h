#pragma once
// The praise texts, shown in a fixed cycle.
#include <vector>

#include "engine/assets/SettingsFields.h"
#include "engine/device/LocalizedString.h"

struct PraiseSettings {
    std::vector<Engine::LocalizedString> _praiseText;

    const std::vector<Engine::LocalizedString>& PraiseText() const { return _praiseText; }
    // Rotates the texts left by one; nothing for an empty list.
    void ShiftArrayElements();

    void DeclareFields(Engine::SettingsFields& f) { ENGINE_SETTINGS_FIELD(f, _praiseText); }
};
