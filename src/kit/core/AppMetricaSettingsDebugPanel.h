#pragma once
// AppMetrica: whether its API key is set (never its value).
#include "kit/core/AbstractDebugSettingsPanel.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

class AppMetricaSettingsDebugPanel : public AbstractDebugSettingsPanel {
public:
    void Initialize() override {
        Show({{"API key", IsSet(Orvant::Settings().AppMetricaSettings().AppMetricaApiKey())}});
    }
};

}  // namespace OrvantSDK
