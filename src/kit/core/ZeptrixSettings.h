/*
 * Holds one set of key and server name for iOS and one for Android; the Platform getters return
 * the Android set.
 */
#pragma once
// The publisher's own analytics service: API keys and server names.
#include <string>

#include "kit/core/SettingsReader.h"

namespace OrvantSDK {

class ZeptrixSettings {
public:
    static constexpr const char* DefaultServerName = "EU1";
    const Secret& IosApiKey() const { return _iosApiKey; }
    const Secret& AndroidApiKey() const { return _androidApiKey; }
    const std::string& IosServerName() const { return _iosServerName; }
    const std::string& AdnroidServerName() const { return _adnroidServerName; }
    const Secret& PlatformApiKey() const { return _androidApiKey; }
    const std::string& PlatformServerName() const { return _adnroidServerName; }

    // A field absent from obj keeps its value, so a server name stays "EU1" until a file gives
    // another. The key strings must match the file letter for letter, or the field is silently
    // skipped.
    void Read(const nlohmann::json& obj, SettingsReader& r) {
        r.SecretText(obj, "_iosApiKey", _iosApiKey, "ORVANT_ZEPTRIX_IOS_API_KEY");
        r.SecretText(obj, "_androidApiKey", _androidApiKey, "ORVANT_ZEPTRIX_ANDROID_API_KEY");
        r.Text(obj, "_iosServerName", _iosServerName);
        r.Text(obj, "_adnroidServerName", _adnroidServerName);
    }

private:
    Secret _iosApiKey, _androidApiKey;
    std::string _iosServerName = DefaultServerName;
    std::string _adnroidServerName = DefaultServerName;
};

}  // namespace OrvantSDK
