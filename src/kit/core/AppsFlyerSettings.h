/*
 * Holds two developer keys and an app id, all filled by Read from one settings object. The keys go
 * through the reader's secret path, each with a second name of its own.
 */
#pragma once
// AppsFlyer's dev keys and the iOS app id.
#include <string>

#include "kit/core/SettingsReader.h"

namespace OrvantSDK {

class AppsFlyerSettings {
public:
    const Secret& AppsFlyerDevKey() const { return _appsFlyerDevKey; }
    const Secret& AppsFlyerAndroidDevKey() const { return _appsFlyerAndroidDevKey; }
    const std::string& IosAppId() const { return _iosAppId; }

    void Read(const nlohmann::json& obj, SettingsReader& r) {
        r.SecretText(obj, "_appsFlyerDevKey", _appsFlyerDevKey, "ORVANT_APPSFLYER_DEV_KEY");
        r.SecretText(obj, "_appsFlyerAndroidDevKey", _appsFlyerAndroidDevKey,
                     "ORVANT_APPSFLYER_ANDROID_DEV_KEY");
        // The app id is read as ordinary text, so unlike the keys it has no second name to come
        // from.
        r.Text(obj, "_iosAppId", _iosAppId);
    }

private:
    Secret _appsFlyerDevKey, _appsFlyerAndroidDevKey;
    std::string _iosAppId;
};

}  // namespace OrvantSDK
