#pragma once
// Plays the test haptic cue _countVibro times (at least once), or once.
#include "core/settings/SettingsAssetRef.h"
#include "core/settings/VibrationConfig.h"
#include "devtools/DevelopmentWidget.h"

class VibroDebug : public DevelopmentWidget {
public:
    SettingsAssetRef<VibrationConfig> _vibrationDebugConfig;
    int _countVibro = 1;

    void PlayVibro() {
        for (int i = 0; i < (_countVibro > 1 ? _countVibro : 1); ++i) Vibrate();
    }
    void PlayVibroDuration() { Vibrate(); }

private:
    void Vibrate() {
        if (VibrationConfig* config = _vibrationDebugConfig.Get()) config->Vibrate();
    }
};
