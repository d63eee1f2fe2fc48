/*
 * Holds one AdMob app id per platform as a Secret and fills both from the settings JSON.
 */
#pragma once
// The AdMob app ids (read only by the kit's debug panel).
#include "kit/core/SettingsReader.h"

namespace OrvantSDK {

class AdMobSettings {
public:
    const Secret& AdMobIosAppID() const { return _adMobIosAppID; }
    const Secret& ADMobAndroidAppId() const { return _aDMobAndroidAppId; }
    friend bool operator==(const AdMobSettings& a, const AdMobSettings& b) {
        return a._adMobIosAppID == b._adMobIosAppID && a._aDMobAndroidAppId == b._aDMobAndroidAppId;
    }

    // The reader gets the member to fill together with its JSON key and its secret name, so the
    // two names must stay paired by platform.
    void Read(const nlohmann::json& obj, SettingsReader& r) {
        r.SecretText(obj, "_adMobIosAppID", _adMobIosAppID, "ORVANT_ADMOB_IOS_APP_ID");
        r.SecretText(obj, "_aDMobAndroidAppId", _aDMobAndroidAppId, "ORVANT_ADMOB_ANDROID_APP_ID");
    }

private:
    Secret _adMobIosAppID;
    Secret _aDMobAndroidAppId;
};

}  // namespace OrvantSDK
