/*
 * Plays a haptic if the saved vibration setting is above zero and the cool-down has passed.
 */
#include "core/settings/VibrationConfig.h"

#include "core/saves/Saves.h"
#include "engine/core/Time.h"

void VibrationConfig::Vibrate() {
    if (Modules::Saves::Saves::VibrationSetting().Value() <= 0) return;
    float now = Engine::Time::GameTime();
    if (now < allowVibroTime) return;
    allowVibroTime = now + vibrationDelayAndroid;
    Engine::Haptics::Play(vibroTypeAndroid);
}

void VibrationConfig::Init(Engine::HapticTypes haptTypes, float delay) {
    vibroTypeIos = vibroTypeAndroid = haptTypes;
    // A cool-down already running keeps its old end; the new delay counts from the next played
    // haptic.
    vibrationDelayIos = vibrationDelayAndroid = delay;
}
