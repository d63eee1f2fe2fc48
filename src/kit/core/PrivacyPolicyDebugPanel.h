#pragma once
// The privacy module's settings: whether it is on, and whether Google's consent form is used.
#include "kit/core/AbstractDebugSettingsPanel.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

class PrivacyPolicyDebugPanel : public AbstractDebugSettingsPanel {
public:
    void Initialize() override {
        auto& settings = Orvant::Settings();
        Show({{"Privacy policy enabled", Flag(settings.CoreSettings().IsPrivacyPolicyEnabled())},
              {"Use AdMob consent form", Flag(settings.PrivacyPolicySettings().UseAdMobConsentForm())}});
    }
};

}  // namespace OrvantSDK
