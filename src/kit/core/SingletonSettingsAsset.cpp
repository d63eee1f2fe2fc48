/*
 * Loads one named asset and reports its problems. Field errors still count as a successful load,
 * with the affected fields at their defaults.
 */
#include "kit/core/SingletonSettingsAsset.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "kit/core/Orvant.h"
#include "kit/core/SettingsFile.h"

namespace OrvantSDK::Detail {

bool LoadSettingsAsset(const std::string& fileName,
                       const std::function<void(const nlohmann::json&, SettingsReader&)>& read) {
    auto path =
        (std::filesystem::path(Engine::Application::ContentPath()) / "resources" / (fileName + ".json"))
            .string();
    nlohmann::json json;
    std::string error;
    auto status = SettingsFile::Read(path, json, error);
    if (status == SettingsFile::Status::Missing) return false;
    // The reason is logged here because the caller gets the same false as for a missing file and
    // falls back to default values.
    if (status == SettingsFile::Status::Damaged) {
        Engine::Log::Error("Orvant settings: " + error);
        return false;
    }
    SettingsReader reader(path);
    read(json, reader);
    for (auto& e : reader.Errors()) Engine::Log::Error("Orvant settings: " + e);
    // Must follow read, which is what tells the reader about the secrets, and the record being
    // filled must still be alive.
    reader.ApplyEnvironment();
    return true;
}

void WarnSettingsAssetMissing(const std::string& fileName) {
    std::string text = "No instance of " + fileName + " found, using default values";
    if (auto logger = Orvant::Logger())
        logger->LogWarning(text);
    else
        Engine::Log::Warning(text);
}

}  // namespace OrvantSDK::Detail
