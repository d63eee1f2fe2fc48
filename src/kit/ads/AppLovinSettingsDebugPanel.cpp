/*
 * Builds the title and text rows of the settings panel, and reads the adapter list that Rows takes
 * as an argument. Rows works only on what it is given, while AdaptersData does the file reading
 * and logs its errors.
 */
#include "kit/ads/AppLovinSettingsDebugPanel.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "kit/core/SettingsFile.h"

namespace OrvantSDK {

// The row count varies: with module settings for two of the three ad types and three adapters
// there are 1 + 2 + 1 + 3 = 7 rows.
std::vector<AppLovinSettingsDebugPanel::Row> AppLovinSettingsDebugPanel::Rows(
    const AppLovinSdkSettings& settings, const AdMobSettings& adMob,
    const std::vector<AdapterInfo>& adapters) {
    std::vector<Row> rows{{"SDK Key", settings.SdkKey().Describe()}};
    for (AdType type : {AdType::RewardedVideo, AdType::Interstitial, AdType::Banner})
        if (auto* module = settings.GetAdModuleSettingsForAdType(type))
            rows.push_back({ToString(type), module->AndroidModuleId().Describe()});
    rows.push_back({"AdMob Android App Id", adMob.ADMobAndroidAppId().Describe()});
    for (auto& adapter : adapters) rows.push_back({adapter.Name, adapter.Version});
    return rows;
}

std::vector<AdapterInfo> AppLovinSettingsDebugPanel::AdaptersData() {
    auto path = (std::filesystem::path(Engine::Application::ContentPath()) / "resources" / "Orvant" /
                 "AdaptersData.json")
                    .string();
    nlohmann::json json;
    std::string error;
    auto status = SettingsFile::Read(path, json, error);
    // A missing file is a normal case and logs nothing.
    if (status == SettingsFile::Status::Missing) return {};
    std::vector<AdapterInfo> adapters;
    if (status == SettingsFile::Status::Loaded && json.is_object() && json.contains("adapters") &&
        json["adapters"].is_array()) {
        for (auto& entry : json["adapters"]) {
            // The object test comes first because value() throws on other JSON kinds. The null
            // default makes an absent key fail the text test just like a number would.
            if (!entry.is_object() || !entry.value("Name", nlohmann::json()).is_string() ||
                !entry.value("Version", nlohmann::json()).is_string()) {
                Engine::Log::Errorf("{}: every entry of 'adapters' needs the texts 'Name' and 'Version'",
                                    path);
                // One bad entry drops the whole list: if the third of five is wrong, the two
                // already gathered are discarded too.
                return {};
            }
            adapters.push_back({entry["Name"].get<std::string>(), entry["Version"].get<std::string>()});
        }
        return adapters;
    }
    // Reached when the read failed or the JSON has no 'adapters' array; an error text from the
    // read takes precedence over the general message.
    Engine::Log::Error(error.empty() ? path + ": 'adapters' must be a list" : error);
    return {};
}

}  // namespace OrvantSDK
