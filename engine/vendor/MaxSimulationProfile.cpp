#include "engine/vendor/MaxSimulationProfile.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/JsonNumber.h"
#include "engine/device/DeviceProfile.h"

namespace Engine::Vendor {

namespace {
struct ProfileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

double Number(const nlohmann::json& obj, const char* key, const std::string& path, double fallback,
              double min, double max) {
    if (!obj.contains(key)) return fallback;
    const auto& v = obj[key];
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < min || v.get<double>() > max)
        throw ProfileError(fmt::format("field '{}{}' must be a number from {} to {}", path, key, min, max));
    return v.get<double>();
}
int Integer(const nlohmann::json& obj, const char* key, const std::string& path, int fallback, int min,
            int max) {
    if (!obj.contains(key)) return fallback;
    auto v = JsonNumber::Integer<int>(obj[key]);
    if (!v || *v < min || *v > max)
        throw ProfileError(fmt::format("field '{}{}' must be an integer from {} to {}", path, key, min, max));
    return *v;
}
std::string Text(const nlohmann::json& obj, const char* key, const std::string& path, std::string fallback) {
    if (!obj.contains(key)) return fallback;
    if (!obj[key].is_string()) throw ProfileError(fmt::format("field '{}{}' must be a text", path, key));
    return obj[key].get<std::string>();
}

constexpr double HOUR = 3600.0;
constexpr int INT_MAX_VALUE = std::numeric_limits<int>::max();
constexpr int INT_MIN_VALUE = std::numeric_limits<int>::min();

void ReadFormat(const nlohmann::json& ads, const char* key, MaxFormatProfile& format) {
    if (!ads.contains(key)) return;
    const auto& obj = ads[key];
    std::string path = fmt::format("ads.{}.", key);
    if (!obj.is_object()) throw ProfileError(fmt::format("field 'ads.{}' must be an object", key));
    format.fillRate = float(Number(obj, "fillRate", path, format.fillRate, 0.0, 1.0));
    format.loadLatency = float(Number(obj, "loadLatency", path, format.loadLatency, 0.0, HOUR));
    format.showDuration = float(Number(obj, "showDuration", path, format.showDuration, 0.0, HOUR));
    format.revenue = Number(obj, "revenue", path, format.revenue, 0.0, 1e6);
}
}  // namespace

const MaxFormatProfile& MaxSimulationProfile::Of(MaxAdFormat format) const {
    switch (format) {
        case MaxAdFormat::Banner:
            return banner;
        case MaxAdFormat::Interstitial:
            return interstitial;
        case MaxAdFormat::Rewarded:
            break;
    }
    return rewarded;
}

std::optional<MaxSimulationProfile> MaxSimulationProfile::FromJson(const nlohmann::json* ads,
                                                                   const std::string& source,
                                                                   std::string* error) {
    MaxSimulationProfile p;
    if (!ads) return p;
    try {
        if (!ads->is_object()) throw ProfileError("field 'ads' must be an object");
        const auto& a = *ads;
        p.seed = uint32_t(Integer(a, "seed", "ads.", int(p.seed), 0, INT_MAX_VALUE));
        p.initFrames = Integer(a, "initFrames", "ads.", p.initFrames, 0, 1000000);
        if (a.contains("initSuccess")) {
            if (!a["initSuccess"].is_boolean())
                throw ProfileError("field 'ads.initSuccess' must be true or false");
            p.initSuccess = a["initSuccess"].get<bool>();
        }
        p.countryCode = Text(a, "countryCode", "ads.", p.countryCode);
        p.networkName = Text(a, "networkName", "ads.", p.networkName);
        std::string reward = Text(a, "reward", "ads.", "beforeClose");
        if (reward == "beforeClose")
            p.reward = Reward::BeforeClose;
        else if (reward == "afterClose")
            p.reward = Reward::AfterClose;
        else if (reward == "never")
            p.reward = Reward::Never;
        else
            throw ProfileError(fmt::format(
                "field 'ads.reward' has the unknown value '{}' (beforeClose, afterClose or never)", reward));
        p.rewardDelay = float(Number(a, "rewardDelay", "ads.", p.rewardDelay, 0.0, HOUR));
        p.bannerRefresh = float(Number(a, "bannerRefresh", "ads.", p.bannerRefresh, 0.1, HOUR));
        if (a.contains("failures")) {
            const auto& list = a["failures"];
            if (!list.is_array() || list.empty())
                throw ProfileError("field 'ads.failures' must be a list of at least one failure");
            p.failures.clear();
            for (size_t i = 0; i < list.size(); ++i) {
                std::string path = fmt::format("ads.failures[{}].", i);
                if (!list[i].is_object())
                    throw ProfileError(fmt::format("field 'ads.failures[{}]' must be an object", i));
                p.failures.push_back(
                    {Integer(list[i], "code", path, MaxErrorInfo::Unspecified, INT_MIN_VALUE, INT_MAX_VALUE),
                     Text(list[i], "message", path, "Unspecified Error")});
            }
        }
        ReadFormat(a, "banner", p.banner);
        ReadFormat(a, "interstitial", p.interstitial);
        ReadFormat(a, "rewarded", p.rewarded);
    } catch (const ProfileError& e) {
        if (error) *error = fmt::format("device profile {}: {}", source, e.what());
        return std::nullopt;
    }
    return p;
}

std::optional<MaxSimulationProfile> MaxSimulationProfile::FromDeviceProfile(const DeviceProfile& profile,
                                                                            std::string* error) {
    return FromJson(profile.Section("ads"), profile.Source(), error);
}

}  // namespace Engine::Vendor
