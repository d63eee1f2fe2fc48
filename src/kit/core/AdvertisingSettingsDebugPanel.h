#pragma once
// The advertising settings: the network switches and, when any network is on, the supported ad types.
#include "kit/core/AbstractDebugSettingsPanel.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

class AdvertisingSettingsDebugPanel : public AbstractDebugSettingsPanel {
public:
    void Initialize() override {
        auto& a = Orvant::Settings().AdvertisingSettings();
        std::vector<Row> rows{{"Editor ads", Flag(a.IsEditorAdsEnabled())},
                              {"IronSource", Flag(a.IsIronSourceEnabled())},
                              {"AppLovin", Flag(a.IsAppLovinEnabled())}};
        if (a.IsAnyAdsEnabled()) {
            rows.push_back({"Banner", Flag(a.IsAdTypeEnabled(AdType::Banner))});
            rows.push_back({"Interstitial", Flag(a.IsAdTypeEnabled(AdType::Interstitial))});
            rows.push_back({"Rewarded video", Flag(a.IsAdTypeEnabled(AdType::RewardedVideo))});
        }
        Show(std::move(rows));
    }
};

}  // namespace OrvantSDK
