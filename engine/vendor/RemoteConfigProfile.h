#pragma once
// What the remote-configuration servers answer: a JSON file (`jolvo play
// --remote-config FILE`, else the device profile's "remoteConfig": a file name
// relative to the profile's folder, or the same object inline). Every key is
// optional:
//
//   { "latency": 0.3,
//     "fetchFailure": "",
//     "firebase":      { "instant_start": "true", "boss_fight_change_period": "3" },
//     "gameAnalytics": { "ad_placement": "int_before_win", "meta_enter": "level_9" } }
//
// latency: real seconds from a request to its answer. fetchFailure: when not
// empty, every Firebase fetch fails with that reason ("Error", "Throttled",
// "Invalid"), or "Cancelled" for a fetch task that never completes. The values
// are texts (a number or a flag is taken as its JSON text). Offline, every
// request fails whatever the file says.
#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>

namespace Engine {
class DeviceProfile;
}

namespace Engine::Vendor {

struct RemoteConfigProfile {
    using Values = std::map<std::string, std::string>;

    double latency = 0.0;
    std::string fetchFailure;
    Values firebase;
    Values gameAnalytics;

    // Reads the object; on a fault returns nothing and sets `error` to a message naming the source and the
    // field.
    static std::optional<RemoteConfigProfile> FromJson(const nlohmann::json& json, const std::string& source,
                                                       std::string* error);
    static std::optional<RemoteConfigProfile> LoadFile(const std::string& path, std::string* error);
    // The device profile's "remoteConfig" (missing: no remote values).
    static std::optional<RemoteConfigProfile> FromDeviceProfile(const DeviceProfile& profile,
                                                                std::string* error);
};

}  // namespace Engine::Vendor
