/*
 * Holds three values filled by Read and hands them out by const reference, so callers see the
 * result of a later Read and must not outlive this object.
 */
#pragma once
// The Facebook SDK's app name, id and client token.
#include <string>

#include "kit/core/SettingsReader.h"

namespace OrvantSDK {

class FacebookSDKSettings {
public:
    const std::string& AppName() const { return _appName; }
    const Secret& AppId() const { return _appId; }
    const Secret& ClientToken() const { return _clientToken; }

    // The app name is read as plain text, while the id and token go through SecretText into Secret
    // fields.
    void Read(const nlohmann::json& obj, SettingsReader& r) {
        r.Text(obj, "_appName", _appName);
        r.SecretText(obj, "_appId", _appId, "ORVANT_FACEBOOK_APP_ID");
        r.SecretText(obj, "_clientToken", _clientToken, "ORVANT_FACEBOOK_CLIENT_TOKEN");
    }

private:
    std::string _appName;
    Secret _appId, _clientToken;
};

}  // namespace OrvantSDK
