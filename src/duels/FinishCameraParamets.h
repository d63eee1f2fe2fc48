#pragma once
// The finish camera's framing once a duel is decided: the recomposer's tilt, pan and zoom scale.
#include "engine/assets/SettingsFields.h"

struct FinishCameraParamets {
    float Tint = 5.0f;
    float Pan = 0.0f;
    float ZoomScale = 1.0f;

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, Tint);
        ENGINE_SETTINGS_FIELD(f, Pan);
        ENGINE_SETTINGS_FIELD(f, ZoomScale);
    }
};
