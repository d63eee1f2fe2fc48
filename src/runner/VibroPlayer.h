#pragma once
// The character's finish haptic.
#include "core/settings/SettingsAssetRef.h"
#include "core/settings/VibrationConfig.h"
#include "engine/scene/Behaviour.h"

class VibroPlayer : public Engine::Behaviour {
public:
    // Set in the template (a shared record, so its cool-down is shared).
    void SetVibrationConfigFinish(Engine::AssetReference config) {
        _vibrationConfigFinish.SetReference(std::move(config));
    }
    // Plays the finish cue (nothing without one).
    void PlayVibrationFinish() {
        if (VibrationConfig* config = _vibrationConfigFinish.Get()) config->Vibrate();
    }

private:
    SettingsAssetRef<VibrationConfig> _vibrationConfigFinish;
};
