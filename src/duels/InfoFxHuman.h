#pragma once
// The look of a fighter's blow effect for one impact: tint alpha and uniform scale.
#include "engine/assets/SettingsFields.h"

struct InfoFxHuman {
    float Alpha = 1.0f;
    float Size = 1.0f;

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, Alpha);
        ENGINE_SETTINGS_FIELD(f, Size);
    }
};
