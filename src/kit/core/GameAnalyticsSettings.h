/*
 * Keeps a game key and a secret key for each of two platforms, filled together by Read and exposed
 * read-only.
 */
#pragma once
// GameAnalytics' game and secret keys.
#include "kit/core/SettingsReader.h"

namespace OrvantSDK {

class GameAnalyticsSettings {
public:
    const Secret& IosGameAnalyticsGameKey() const { return _iosGameAnalyticsGameKey; }
    const Secret& IosGameAnalyticsSecretKey() const { return _iosGameAnalyticsSecretKey; }
    const Secret& AndroidGameAnalyticsGameKey() const { return _androidGameAnalyticsGameKey; }
    const Secret& AndroidGameAnalyticsSecretKey() const { return _androidGameAnalyticsSecretKey; }

    // Each field is tied to its own JSON name and its own ORVANT_ name. All four share the type
    // Secret, so a swapped pair would still compile; keep platform and key kind matching across
    // the three arguments of each call.
    void Read(const nlohmann::json& obj, SettingsReader& r) {
        r.SecretText(obj, "_iosGameAnalyticsGameKey", _iosGameAnalyticsGameKey,
                     "ORVANT_GAMEANALYTICS_IOS_GAME_KEY");
        r.SecretText(obj, "_iosGameAnalyticsSecretKey", _iosGameAnalyticsSecretKey,
                     "ORVANT_GAMEANALYTICS_IOS_SECRET_KEY");
        r.SecretText(obj, "_androidGameAnalyticsGameKey", _androidGameAnalyticsGameKey,
                     "ORVANT_GAMEANALYTICS_ANDROID_GAME_KEY");
        r.SecretText(obj, "_androidGameAnalyticsSecretKey", _androidGameAnalyticsSecretKey,
                     "ORVANT_GAMEANALYTICS_ANDROID_SECRET_KEY");
    }

private:
    Secret _iosGameAnalyticsGameKey, _iosGameAnalyticsSecretKey;
    Secret _androidGameAnalyticsGameKey, _androidGameAnalyticsSecretKey;
};

}  // namespace OrvantSDK
