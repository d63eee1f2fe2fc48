/*
 * Reads the settings of the simulated ad SDK from the "ads" section of a device profile. FromJson
 * starts from the defaults, replaces the fields that are present and checks each against its type
 * and range. The first bad value throws, and the one catch turns that into an error text and an
 * empty result, so a caller gets a whole profile or none.
 */
#include "engine/vendor/MaxSimulationProfile.h"

#include <fmt/format.h>

#include <limits>

#include "engine/device/DeviceProfile.h"
#include "engine/vendor/ProfileReader.h"

namespace Engine::Vendor {

namespace {
using Reader = ProfileReader;

// In seconds, the upper limit of the latencies, show lengths, reward delay and banner refresh.
constexpr double HOUR = 3600.0;
constexpr int INT_MAX_VALUE = std::numeric_limits<int>::max();
constexpr int INT_MIN_VALUE = std::numeric_limits<int>::min();

void ReadFormat(const nlohmann::json& ads, const char* key, MaxFormatProfile& format) {
    // An absent format keeps its defaults. The check has to come first, since reading a missing
    // key of a const json object is undefined.
    if (!ads.contains(key)) return;
    const auto& obj = ads[key];
    std::string path = fmt::format("ads.{}.", key);
    if (!obj.is_object()) throw Reader::Error(fmt::format("field 'ads.{}' must be an object", key));
    // The current value is passed as the fallback, so a field left out keeps it. The path ends in
    // a dot because the field name follows it in an error, as in 'ads.interstitial.fillRate'.
    format.fillRate = float(Reader::Number(obj, "fillRate", path, format.fillRate, 0.0, 1.0));
    format.loadLatency = float(Reader::Number(obj, "loadLatency", path, format.loadLatency, 0.0, HOUR));
    format.showDuration = float(Reader::Number(obj, "showDuration", path, format.showDuration, 0.0, HOUR));
    format.revenue = Reader::Number(obj, "revenue", path, format.revenue, 0.0, 1e6);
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
    // Outside the switch, so that each path through the function returns a reference.
    return rewarded;
}

std::optional<MaxSimulationProfile> MaxSimulationProfile::FromJson(const nlohmann::json* ads,
                                                                   const std::string& source,
                                                                   std::string* error) {
    MaxSimulationProfile p;
    // No section at all is not an error: it means the defaults.
    if (!ads) return p;
    try {
        if (!ads->is_object()) throw Reader::Error("field 'ads' must be an object");
        const auto& a = *ads;
        // Read as an int, so the upper half of the unsigned range cannot be given as a seed.
        p.seed = uint32_t(Reader::Integer(a, "seed", "ads.", int(p.seed), 0, INT_MAX_VALUE));
        p.initFrames = Reader::Integer(a, "initFrames", "ads.", p.initFrames, 0, 1000000);
        p.initSuccess = Reader::Bool(a, "initSuccess", "ads.", p.initSuccess);
        p.countryCode = Reader::Text(a, "countryCode", "ads.", p.countryCode);
        p.networkName = Reader::Text(a, "networkName", "ads.", p.networkName);
        // An absent field takes the beforeClose branch below. The match is exact, so a different
        // spelling or case is refused.
        std::string reward = Reader::Text(a, "reward", "ads.", "beforeClose");
        if (reward == "beforeClose")
            p.reward = Reward::BeforeClose;
        else if (reward == "afterClose")
            p.reward = Reward::AfterClose;
        else if (reward == "never")
            p.reward = Reward::Never;
        else
            throw Reader::Error(fmt::format(
                "field 'ads.reward' has the unknown value '{}' (beforeClose, afterClose or never)", reward));
        p.rewardDelay = float(Reader::Number(a, "rewardDelay", "ads.", p.rewardDelay, 0.0, HOUR));
        // The lower limit is above 0 because the banner schedules its own next load: with 0 it
        // would load again at each tick.
        p.bannerRefresh = float(Reader::Number(a, "bannerRefresh", "ads.", p.bannerRefresh, 0.1, HOUR));
        if (a.contains("failures")) {
            const auto& list = a["failures"];
            // An empty list is refused because the simulation picks a failure by the remainder of
            // the list size, which must not be 0.
            if (!list.is_array() || list.empty())
                throw Reader::Error("field 'ads.failures' must be a list of at least one failure");
            // The listed failures replace the default ones instead of joining them.
            p.failures.clear();
            for (size_t i = 0; i < list.size(); ++i) {
                // The index goes into the path, so a bad code in the second entry is reported as
                // 'ads.failures[1].code'.
                std::string path = fmt::format("ads.failures[{}].", i);
                if (!list[i].is_object())
                    throw Reader::Error(fmt::format("field 'ads.failures[{}]' must be an object", i));
                p.failures.push_back({Reader::Integer(list[i], "code", path, MaxErrorInfo::Unspecified,
                                                      INT_MIN_VALUE, INT_MAX_VALUE),
                                      Reader::Text(list[i], "message", path, "Unspecified Error")});
            }
        }
        ReadFormat(a, "banner", p.banner);
        ReadFormat(a, "interstitial", p.interstitial);
        ReadFormat(a, "rewarded", p.rewarded);
    } catch (const Reader::Error& e) {
        // A reward of "sometimes" in phone.json gives "device profile phone.json: field
        // 'ads.reward' has the unknown value 'sometimes'" and the allowed words. The error pointer
        // may be null; the empty result still tells of the failure.
        if (error) *error = fmt::format("device profile {}: {}", source, e.what());
        return std::nullopt;
    }
    return p;
}

// Passes the profile's source along so that an error names where the bad value came from.
std::optional<MaxSimulationProfile> MaxSimulationProfile::FromDeviceProfile(const DeviceProfile& profile,
                                                                            std::string* error) {
    return FromJson(profile.Section("ads"), profile.Source(), error);
}

}  // namespace Engine::Vendor
