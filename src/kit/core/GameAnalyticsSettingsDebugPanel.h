/*
 * Fills a settings panel with four rows, one for each platform and key kind, when Initialize runs.
 */
#pragma once
// GameAnalytics: whether each key is set (never its value).
#include "kit/core/AbstractDebugSettingsPanel.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

class GameAnalyticsSettingsDebugPanel : public AbstractDebugSettingsPanel {
public:
    void Initialize() override {
        // Bound by reference, so the panel makes no copy of the secrets.
        auto& g = Orvant::Settings().GameAnalyticsSettings();
        Show({{"iOS game key", IsSet(g.IosGameAnalyticsGameKey())},
              {"iOS secret key", IsSet(g.IosGameAnalyticsSecretKey())},
              {"Android game key", IsSet(g.AndroidGameAnalyticsGameKey())},
              {"Android secret key", IsSet(g.AndroidGameAnalyticsSecretKey())}});
    }
};

}  // namespace OrvantSDK
