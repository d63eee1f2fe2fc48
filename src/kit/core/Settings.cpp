/*
 * Builds the settings object from up to three layers and keeps one process-wide instance of it.
 * Instance() calls Load on first use; Load reads the asset file, then the local keys file over it,
 * then applies environment variables, so a later layer wins over an earlier one. Both files go
 * through the same Read, whose flag decides whether the switches or only the keys and ids are
 * taken. Some records also reach back into the installed instance to find values that another
 * record holds.
 */
#include "kit/core/Settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "kit/core/OrvantConstants.h"
#include "kit/core/SettingsFile.h"

namespace OrvantSDK {
namespace {
// The one slot that Instance() and SetInstance() share. It is created on the first call and stays
// null until settings are loaded or set.
std::shared_ptr<Settings>& Cached() {
    static std::shared_ptr<Settings> cached;
    return cached;
}
}  // namespace

// Creates each record up front with its default values, so the getters can dereference their
// pointers even when no file could be read.
Settings::Settings()
    : _coreSettings(std::make_unique<OrvantSDK::CoreSettings>()),
      _privacyPolicySettings(std::make_unique<OrvantSDK::PrivacyPolicySettings>()),
      _loggingSettings(std::make_unique<OrvantSDK::LoggingSettings>()),
      _analyticsSettings(std::make_unique<OrvantSDK::AnalyticsSettings>()),
      _facebookSDKSettings(std::make_unique<OrvantSDK::FacebookSDKSettings>()),
      _gameAnalyticsSettings(std::make_unique<OrvantSDK::GameAnalyticsSettings>()),
      _appMetricaSettings(std::make_unique<OrvantSDK::AppMetricaSettings>()),
      _firebaseSettings(std::make_unique<OrvantSDK::FirebaseSettings>()),
      _appsFlyerSettings(std::make_unique<OrvantSDK::AppsFlyerSettings>()),
      _zeptrixSettings(std::make_unique<OrvantSDK::ZeptrixSettings>()),
      _advertisingSettings(std::make_unique<OrvantSDK::AdvertisingSettings>()),
      _ironSourceSettings(std::make_unique<OrvantSDK::IronSourceSettings>()),
      appLovinSdkSettings(std::make_unique<OrvantSDK::AppLovinSdkSettings>()),
      _adMobSettings(std::make_unique<OrvantSDK::AdMobSettings>()) {}

std::string Settings::SettingsPath() {
    return (std::filesystem::path(OrvantConstants::ResourcesFolder) / SettingsAssetName).string();
}

Settings& Settings::Instance() {
    auto& cached = Cached();
    // The slot is filled only after Load returns. Code that runs during Load must therefore not
    // call Instance(), or it would find the slot still null and start loading again.
    if (!cached) {
        std::filesystem::path content(Engine::Application::ContentPath());
        std::filesystem::path data(Engine::Application::PersistentDataPath());
        // SettingsPath() carries no extension, so ".json" is added here for the file on disk.
        cached = Load((content / "resources" / (SettingsPath() + ".json")).string(),
                      (data / LocalKeysFileName).string());
    }
    return *cached;
}

// References handed out by Instance() belong to the old object, so they stay valid after a
// replacement only if something else, such as a pointer from Share(), still owns it.
void Settings::SetInstance(std::shared_ptr<Settings> settings) {
    Cached() = std::move(settings);
}

// Runs once for the asset and, when a local keys file was loaded, again on the same object with
// secretsOnly set, so the second pass writes over the keys and ids of the first.
void Settings::Read(const nlohmann::json& json, SettingsReader& r, bool secretsOnly) {
    if (!secretsOnly) {
        r.Text(json, "AppIconTexture", _appIconTexture);
        r.Object(json, "_coreSettings", [&](const nlohmann::json& o) { _coreSettings->Read(o, r); });
        r.Object(json, "_privacyPolicySettings",
                 [&](const nlohmann::json& o) { _privacyPolicySettings->Read(o, r); });
        r.Object(json, "_loggingSettings", [&](const nlohmann::json& o) { _loggingSettings->Read(o, r); });
        r.Object(json, "_analyticsSettings",
                 [&](const nlohmann::json& o) { _analyticsSettings->Read(o, r); });
        r.Object(json, "_advertisingSettings",
                 [&](const nlohmann::json& o) { _advertisingSettings->Read(o, r); });
        r.Object(json, "_firebaseSettings", [&](const nlohmann::json& o) { _firebaseSettings->Read(o, r); });
        r.Object(json, "appLovinSdkSettings",
                 [&](const nlohmann::json& o) { appLovinSdkSettings->Read(o, r); });
    } else {
        // The records that may appear in a local keys file. A new record with keys has to be added
        // here as well as read below, or its name is passed to NotAKey.
        static const char* const keyRecords[] = {
            "appLovinSdkSettings", "_facebookSDKSettings", "_gameAnalyticsSettings", "_appMetricaSettings",
            "_appsFlyerSettings",  "_zeptrixSettings",     "_ironSourceSettings",    "_adMobSettings"};
        for (auto& [key, value] : json.items()) {
            // For example, "_coreSettings" in a local keys file is passed to NotAKey and its
            // contents are not read.
            if (std::find(std::begin(keyRecords), std::end(keyRecords), key) == std::end(keyRecords))
                r.NotAKey(key);
        }
        // This record is read differently in each mode: in full from the asset, but through
        // ReadSecrets here, so that a local keys file supplies only its keys.
        r.Object(json, "appLovinSdkSettings",
                 [&](const nlohmann::json& o) { appLovinSdkSettings->ReadSecrets(o, r); });
    }
    // Records of keys and ids: the same reading serves the asset and the local keys file.
    r.Object(json, "_facebookSDKSettings",
             [&](const nlohmann::json& o) { _facebookSDKSettings->Read(o, r); });
    r.Object(json, "_gameAnalyticsSettings",
             [&](const nlohmann::json& o) { _gameAnalyticsSettings->Read(o, r); });
    r.Object(json, "_appMetricaSettings", [&](const nlohmann::json& o) { _appMetricaSettings->Read(o, r); });
    r.Object(json, "_appsFlyerSettings", [&](const nlohmann::json& o) { _appsFlyerSettings->Read(o, r); });
    r.Object(json, "_zeptrixSettings", [&](const nlohmann::json& o) { _zeptrixSettings->Read(o, r); });
    r.Object(json, "_ironSourceSettings", [&](const nlohmann::json& o) { _ironSourceSettings->Read(o, r); });
    r.Object(json, "_adMobSettings", [&](const nlohmann::json& o) { _adMobSettings->Read(o, r); });
}

std::shared_ptr<Settings> Settings::Load(const std::string& assetFile, const std::string& localKeysFile) {
    auto settings = std::make_shared<Settings>();
    nlohmann::json json;
    std::string error;
    auto status = SettingsFile::Read(assetFile, json, error);
    SettingsReader reader(assetFile);
    if (status == SettingsFile::Status::Loaded) {
        settings->Read(json, reader, false);
    } else {
        // A missing asset is logged as an error too, as any status but Loaded ends up here.
        Engine::Log::Errorf("Orvant settings: {}; using the default values", error);
        settings->Read(nlohmann::json::object(), reader, false);  // registers the keys' environment names
    }
    for (auto& e : reader.Errors()) Engine::Log::Error("Orvant settings: " + e);

    nlohmann::json local;
    SettingsReader localReader(localKeysFile, true);
    // A missing local keys file passes silently, since only Loaded and Damaged are handled below.
    status = SettingsFile::Read(localKeysFile, local, error);
    if (status == SettingsFile::Status::Loaded)
        settings->Read(local, localReader, true);
    else if (status == SettingsFile::Status::Damaged)
        Engine::Log::Errorf("Orvant settings: {}; keys not read", error);
    for (auto& e : localReader.Errors()) Engine::Log::Error("Orvant settings: " + e);
    // Runs last so that the environment overrides both files. It uses the asset's reader, which
    // has met the keys on either path above.
    reader.ApplyEnvironment();
    return settings;
}

// Gives ten fixed lines plus one for each AppLovin ad module, so three modules make 13 lines. The
// text after each name comes from Describe(), which keeps the values themselves out of the output.
std::vector<std::string> Settings::DescribeKeys() const {
    std::vector<std::string> out;
    auto add = [&](const char* name, const Secret& s) {
        out.push_back(fmt::format("{}: {}", name, s.Describe()));
    };
    add("appLovinSdkSettings._sdkKey", appLovinSdkSettings->SdkKey());
    for (auto& m : appLovinSdkSettings->AdModulesSettings()) {
        // The number in brackets is the module's type and not its position in the list: a module
        // whose type converts to 2 is shown as [2] even when it comes first.
        out.push_back(fmt::format("appLovinSdkSettings._adModulesSettings[{}]._androidModuleId: {}",
                                  int(m.Type()), m.AndroidModuleId().Describe()));
    }
    add("_zeptrixSettings._androidApiKey", _zeptrixSettings->AndroidApiKey());
    add("_facebookSDKSettings._appId", _facebookSDKSettings->AppId());
    add("_facebookSDKSettings._clientToken", _facebookSDKSettings->ClientToken());
    add("_gameAnalyticsSettings._androidGameAnalyticsGameKey",
        _gameAnalyticsSettings->AndroidGameAnalyticsGameKey());
    add("_gameAnalyticsSettings._androidGameAnalyticsSecretKey",
        _gameAnalyticsSettings->AndroidGameAnalyticsSecretKey());
    add("_appMetricaSettings._appMetricaApiKey", _appMetricaSettings->AppMetricaApiKey());
    add("_appsFlyerSettings._appsFlyerAndroidDevKey", _appsFlyerSettings->AppsFlyerAndroidDevKey());
    add("_ironSourceSettings._ironSourceAndroidAppKey", _ironSourceSettings->IronSourceAndroidAppKey());
    add("_adMobSettings._aDMobAndroidAppId", _adMobSettings->ADMobAndroidAppId());
    return out;
}

// Records that reach the asset's other records.
const AdMobSettings& PrivacyPolicySettings::AdMobPrivacyPolicySettings() const {
    // Goes through the installed instance, not the Settings object that owns this record. On an
    // object that was loaded but not installed, the result comes from the installed one, which is
    // loaded first if there is none.
    return Settings::Instance().AdMobSettings();
}
const AdMobSettings& AppLovinSdkSettings::AdMobAppLovinSettings() const {
    return Settings::Instance().AdMobSettings();
}
const AdMobSettings& IronSourceSettings::AdMobIronSourceSettings() const {
    return Settings::Instance().AdMobSettings();
}
// The switch is stored in the analytics record, so this forwards to it and keeps no second copy
// that could differ.
bool FirebaseSettings::IsFirebaseEnabled() {
    return Settings::Instance().AnalyticsSettings().IsFirebaseEnabled();
}

}  // namespace OrvantSDK
