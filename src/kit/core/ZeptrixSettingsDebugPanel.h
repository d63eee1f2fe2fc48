#pragma once
// Zeptrix: whether it is on, and its server name.
#include "kit/core/AbstractDebugSettingsPanel.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

class ZeptrixSettingsDebugPanel : public AbstractDebugSettingsPanel {
public:
    void Initialize() override {
        auto& settings = Orvant::Settings();
        Show({{"Zeptrix enabled", Flag(settings.AnalyticsSettings().IsZeptrixEnabled())},
              {"Server name", settings.ZeptrixSettings().PlatformServerName()}});
    }
};

}  // namespace OrvantSDK
