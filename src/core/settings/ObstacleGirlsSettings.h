#pragma once
// The finish rivals' path duration.
#include "engine/assets/SettingsFields.h"

namespace Jolvek {

struct ObstacleGirlsSettings {
    float _duration = 5.0f;

    float Duration() const { return _duration; }
    void SetDuration(float v) { _duration = v; }

    void DeclareFields(Engine::SettingsFields& f) { ENGINE_SETTINGS_FIELD(f, _duration); }
};

}  // namespace Jolvek
