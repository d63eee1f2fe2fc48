/*
 * Builds one list of label and value rows from the kit's settings and hands it to the base panel
 * in a single Show call. The rows hold what the settings said when Initialize ran, so a later
 * change needs another call.
 */
#pragma once
// The analytics settings: the legacy event system and the six service switches.
#include "kit/core/AbstractDebugSettingsPanel.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

class AnalyticsSettingsDebugPanel : public AbstractDebugSettingsPanel {
public:
    void Initialize() override {
        auto& a = Orvant::Settings().AnalyticsSettings();
        Show({{"Use legacy event system", Flag(a.UseLegacyEventSystem())},
              {"Facebook", Flag(a.IsFacebookEnabled())},
              {"GameAnalytics", Flag(a.IsGameAnalyticsEnabled())},
              {"AppMetrica", Flag(a.IsAppMetricaEnabled())},
              {"AppsFlyer", Flag(a.IsAppsFlyerEnabled())},
              {"Firebase", Flag(a.IsFirebaseEnabled())},
              {"Zeptrix", Flag(a.IsZeptrixEnabled())}});
    }
};

}  // namespace OrvantSDK
