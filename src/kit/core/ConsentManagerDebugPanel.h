#pragma once
// The consent manager: consent mutable, consent form available and the consent
// platform's plugin version (false, false and "" without a consent manager);
// refreshed every frame while shown.
#include "kit/consent/IConsentManager.h"
#include "kit/core/AbstractDebugSettingsPanel.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

class ConsentManagerDebugPanel : public AbstractDebugSettingsPanel {
public:
    void Initialize() override {
        auto manager = Orvant::ServiceLocator().Resolve<IConsentManager>();
        Show({{"Consent mutable", Flag(manager && manager->IsUserConsentMutable())},
              {"Consent form available", Flag(manager && manager->IsConsentFormAvailable())},
              {"Plugin version", manager ? manager->PluginVersion() : std::string()}});
    }
    void Update() override { Initialize(); }
};

}  // namespace OrvantSDK
