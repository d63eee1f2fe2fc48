#pragma once
// The kit's settings asset "Orvant/OrvantSDKSettings": module switches, the
// privacy popup, log levels and one record per analytics service and ad
// network. Loaded once, on the first Settings::Instance(), from
// <content>/resources/Orvant/OrvantSDKSettings.json; keys and ids are then
// overlaid from <data-dir>/local-keys.json (same shape, keys and ids only) and
// from environment variables (ORVANT_..., named in each record's header).
#include <memory>
#include <string>

#include "kit/core/AdMobSettings.h"
#include "kit/core/AdvertisingSettings.h"
#include "kit/core/AnalyticsSettings.h"
#include "kit/core/AppLovinSdkSettings.h"
#include "kit/core/AppMetricaSettings.h"
#include "kit/core/AppsFlyerSettings.h"
#include "kit/core/CoreSettings.h"
#include "kit/core/FacebookSDKSettings.h"
#include "kit/core/FirebaseSettings.h"
#include "kit/core/GameAnalyticsSettings.h"
#include "kit/core/IronSourceSettings.h"
#include "kit/core/LoggingSettings.h"
#include "kit/core/PrivacyPolicySettings.h"
#include "kit/core/ZeptrixSettings.h"

namespace OrvantSDK {

class Settings : public std::enable_shared_from_this<Settings> {
public:
    static constexpr const char* SettingsAssetName = "OrvantSDKSettings";
    static constexpr const char* LocalKeysFileName = "local-keys.json";

    // The loaded asset. A missing or damaged file gives the defaults, with an error in the engine log.
    static Settings& Instance();
    // "Orvant/OrvantSDKSettings".
    static std::string SettingsPath();
    // Replaces the asset (tests; a settings loader). Null forgets it: the next Instance() loads again.
    static void SetInstance(std::shared_ptr<Settings> settings);

    // Reads an asset file and a local keys file (either may be missing). Every problem is logged as an
    // error naming the file and the field; a field with a problem keeps its default.
    static std::shared_ptr<Settings> Load(const std::string& assetFile, const std::string& localKeysFile);

    // The address of the privacy popup's app icon ("" when none).
    const std::string& AppIconTexture() const { return _appIconTexture; }
    OrvantSDK::CoreSettings& CoreSettings() { return *_coreSettings; }
    OrvantSDK::PrivacyPolicySettings& PrivacyPolicySettings() { return *_privacyPolicySettings; }
    OrvantSDK::LoggingSettings& LoggingSettings() { return *_loggingSettings; }
    OrvantSDK::AnalyticsSettings& AnalyticsSettings() { return *_analyticsSettings; }
    OrvantSDK::FacebookSDKSettings& FacebookSDKSettings() { return *_facebookSDKSettings; }
    OrvantSDK::GameAnalyticsSettings& GameAnalyticsSettings() { return *_gameAnalyticsSettings; }
    OrvantSDK::AppMetricaSettings& AppMetricaSettings() { return *_appMetricaSettings; }
    OrvantSDK::FirebaseSettings& FirebaseSettings() { return *_firebaseSettings; }
    OrvantSDK::AppsFlyerSettings& AppsFlyerSettings() { return *_appsFlyerSettings; }
    OrvantSDK::ZeptrixSettings& ZeptrixSettings() { return *_zeptrixSettings; }
    OrvantSDK::AdvertisingSettings& AdvertisingSettings() { return *_advertisingSettings; }
    OrvantSDK::IronSourceSettings& IronSourceSettings() { return *_ironSourceSettings; }
    OrvantSDK::AppLovinSdkSettings& AppLovinSdkSettings() { return *appLovinSdkSettings; }
    OrvantSDK::AdMobSettings& AdMobSettings() { return *_adMobSettings; }

    // Reads the records from asset JSON (secretsOnly: from a local keys file).
    void Read(const nlohmann::json& json, SettingsReader& reader, bool secretsOnly);

    // One line per key or id: "<record>.<field>: set" or "... not set" (never the value).
    std::vector<std::string> DescribeKeys() const;

    // A record (or the asset itself) as a shared pointer that keeps the asset alive (for bindings).
    template <class T>
    std::shared_ptr<T> Share(T& record) {
        return std::shared_ptr<T>(shared_from_this(), &record);
    }

    Settings();

private:
    std::string _appIconTexture;
    std::unique_ptr<OrvantSDK::CoreSettings> _coreSettings;
    std::unique_ptr<OrvantSDK::PrivacyPolicySettings> _privacyPolicySettings;
    std::unique_ptr<OrvantSDK::LoggingSettings> _loggingSettings;
    std::unique_ptr<OrvantSDK::AnalyticsSettings> _analyticsSettings;
    std::unique_ptr<OrvantSDK::FacebookSDKSettings> _facebookSDKSettings;
    std::unique_ptr<OrvantSDK::GameAnalyticsSettings> _gameAnalyticsSettings;
    std::unique_ptr<OrvantSDK::AppMetricaSettings> _appMetricaSettings;
    std::unique_ptr<OrvantSDK::FirebaseSettings> _firebaseSettings;
    std::unique_ptr<OrvantSDK::AppsFlyerSettings> _appsFlyerSettings;
    std::unique_ptr<OrvantSDK::ZeptrixSettings> _zeptrixSettings;
    std::unique_ptr<OrvantSDK::AdvertisingSettings> _advertisingSettings;
    std::unique_ptr<OrvantSDK::IronSourceSettings> _ironSourceSettings;
    std::unique_ptr<OrvantSDK::AppLovinSdkSettings> appLovinSdkSettings;
    std::unique_ptr<OrvantSDK::AdMobSettings> _adMobSettings;
};

}  // namespace OrvantSDK
