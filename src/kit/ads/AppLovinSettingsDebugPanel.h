#pragma once
// What the kit's AppLovin settings debug panel shows, one row per line: the SDK
// key, the Android ad unit id of each ad type (RewardedVideo, Interstitial,
// Banner) that has module settings, the AdMob Android app id, and one row per
// mediation adapter of the "Orvant/AdaptersData" asset
// (<content>/resources/Orvant/AdaptersData.json: {"adapters": [{"Name": ..., "Version": ...}]}).
// Keys and ids show only as "set" or "not set".
#include <string>
#include <vector>

#include "kit/core/AdMobSettings.h"
#include "kit/core/AppLovinSdkSettings.h"

namespace OrvantSDK {

struct AdapterInfo {
    std::string Name;
    std::string Version;
};

class AppLovinSettingsDebugPanel {
public:
    struct Row {
        std::string title;
        std::string text;
        bool operator==(const Row&) const = default;
    };

    static std::vector<Row> Rows(const AppLovinSdkSettings& settings, const AdMobSettings& adMob,
                                 const std::vector<AdapterInfo>& adapters);
    // The adapters of the content's asset; a missing or damaged asset gives none (damaged: an error logged).
    static std::vector<AdapterInfo> AdaptersData();
};

}  // namespace OrvantSDK
