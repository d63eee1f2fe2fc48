#pragma once
// How the simulated ad mediation SDK answers: the "ads" object of the device
// profile (`jolvo play --profile FILE`). Every key is optional:
//
//   "ads": { "seed": 1, "initFrames": 2, "initSuccess": true, "countryCode": "US",
//            "networkName": "AppLovin", "reward": "beforeClose", "rewardDelay": 0.2,
//            "bannerRefresh": 30,
//            "failures": [ { "code": 204, "message": "No Fill" } ],
//            "interstitial": { "fillRate": 0.9, "loadLatency": 1.5, "showDuration": 5, "revenue": 0.01 },
//            "rewarded": { ... }, "banner": { ... } }
//
// reward: "beforeClose" (the reward, then the close), "afterClose" (the close,
// then the reward rewardDelay seconds later) or "never". A failed load takes a
// failure from the list in turn. Times are real seconds.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/vendor/MaxAdFormat.h"
#include "engine/vendor/MaxErrorInfo.h"

namespace Engine {
class DeviceProfile;
}

namespace Engine::Vendor {

struct MaxFormatProfile {
    float fillRate = 1.0f;      // 0..1
    float loadLatency = 1.0f;   // seconds from the load to its answer
    float showDuration = 5.0f;  // seconds from the display to the close
    double revenue = 0.01;      // per show (per loaded banner)
};

struct MaxSimulationProfile {
    enum class Reward { BeforeClose, AfterClose, Never };

    uint32_t seed = 1;
    int initFrames = 2;
    bool initSuccess = true;
    std::string countryCode = "US";
    std::string networkName = "AppLovin";
    Reward reward = Reward::BeforeClose;
    float rewardDelay = 0.2f;
    float bannerRefresh = 30.0f;
    std::vector<MaxErrorInfo> failures{{MaxErrorInfo::NoFill, "No Fill"}};
    MaxFormatProfile banner, interstitial, rewarded;

    const MaxFormatProfile& Of(MaxAdFormat format) const;

    // Reads the "ads" object (null: the defaults). On a fault returns nothing and sets `error` to a
    // message naming the source and the field.
    static std::optional<MaxSimulationProfile> FromJson(const nlohmann::json* ads, const std::string& source,
                                                        std::string* error);
    static std::optional<MaxSimulationProfile> FromDeviceProfile(const DeviceProfile& profile,
                                                                 std::string* error);
};

}  // namespace Engine::Vendor
