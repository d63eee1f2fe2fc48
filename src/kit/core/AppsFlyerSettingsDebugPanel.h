#pragma once
// AppsFlyer: whether its developer keys are set (never their values).
#include "kit/core/AbstractDebugSettingsPanel.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

class AppsFlyerSettingsDebugPanel : public AbstractDebugSettingsPanel {
public:
    void Initialize() override {
        auto& a = Orvant::Settings().AppsFlyerSettings();
        Show({{"Dev key", IsSet(a.AppsFlyerDevKey())},
              {"Android dev key", IsSet(a.AppsFlyerAndroidDevKey())}});
    }
};

}  // namespace OrvantSDK
