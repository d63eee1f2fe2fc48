#pragma once
// One pair of the remote-configuration defaults asset.
#include <string>

namespace OrvantSDK::Module::FirebaseSDK::RemoteConfig {

struct KeyValue {
    std::string Key;
    std::string Value;
};

}  // namespace OrvantSDK::Module::FirebaseSDK::RemoteConfig
