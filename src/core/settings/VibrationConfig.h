#pragma once
// One haptic cue with a cool-down. Records are shared by address, so every
// user of the same record shares its cool-down.
#include "engine/assets/SettingsFields.h"
#include "engine/device/Haptics.h"

struct VibrationConfig {
    Engine::HapticTypes vibroTypeIos = Engine::HapticTypes::Selection;
    Engine::HapticTypes vibroTypeAndroid = Engine::HapticTypes::Selection;
    float vibrationDelayIos = 0.0f;
    float vibrationDelayAndroid = 0.0f;
    float allowVibroTime = 0.0f;  // game time before which the cue stays silent

    // Plays the Android pattern when the saved vibration setting is on and the cool-down has passed.
    void Vibrate();
    void Init(Engine::HapticTypes haptTypes, float delay);

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, vibroTypeIos);
        ENGINE_SETTINGS_FIELD(f, vibroTypeAndroid);
        ENGINE_SETTINGS_FIELD(f, vibrationDelayIos);
        ENGINE_SETTINGS_FIELD(f, vibrationDelayAndroid);
        ENGINE_SETTINGS_FIELD(f, allowVibroTime);
    }
};
