#pragma once
// The in-app defaults of remote configuration: a settings asset that is its own
// singleton, loaded from <content>/resources/RemoteConfigDefaults.json:
//
//   { "_pairs": [ { "Key": "instant_start", "Value": "false" }, ... ] }
//
// GetDefaults gives the pairs as a map in list order; a key that comes again
// keeps its first value, and each repeat is logged as a warning.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "kit/core/SingletonSettingsAsset.h"
#include "kit/remoteconfig/KeyValue.h"

namespace OrvantSDK::Module::FirebaseSDK::RemoteConfig {

class RemoteConfigDefaults : public SingletonSettingsAsset<RemoteConfigDefaults> {
public:
    using Defaults = nlohmann::ordered_map<std::string, std::string>;

    Defaults GetDefaults() const;

    void Read(const nlohmann::json& json, SettingsReader& reader);

    std::vector<KeyValue> _pairs;
};

}  // namespace OrvantSDK::Module::FirebaseSDK::RemoteConfig
