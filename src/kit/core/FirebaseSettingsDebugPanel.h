#pragma once
// Firebase: whether it is on, and whether Crashlytics and Remote Config are active.
#include "kit/core/AbstractDebugSettingsPanel.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

class FirebaseSettingsDebugPanel : public AbstractDebugSettingsPanel {
public:
    void Initialize() override {
        auto& f = Orvant::Settings().FirebaseSettings();
        Show({{"Firebase enabled", Flag(FirebaseSettings::IsFirebaseEnabled())},
              {"Crashlytics", Flag(f.IsModuleActive(FirebaseModule::Crashlytics))},
              {"Remote Config", Flag(f.IsModuleActive(FirebaseModule::RemoteConfig))}});
    }
};

}  // namespace OrvantSDK
