/*
 * Turns a path into a JSON object or into a status with a message for the caller to log.
 */
#include "kit/core/SettingsFile.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

namespace OrvantSDK {

SettingsFile::Status SettingsFile::Read(const std::string& path, nlohmann::json& out, std::string& error) {
    // With the error code the check does not throw; a directory also counts as missing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = fmt::format("{}: the file is missing", path);
        return Status::Missing;
    }
    std::ifstream in(path);
    if (!in) {
        error = fmt::format("{}: the file cannot be read", path);
        return Status::Damaged;
    }
    try {
        out = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        error = fmt::format("{}: not valid JSON ({})", path, e.what());
        return Status::Damaged;
    }
    // Text such as [] or 3 parses but is refused. By then out is already overwritten, so use it
    // only after Loaded.
    if (!out.is_object()) {
        error = fmt::format("{}: the settings must be a JSON object", path);
        return Status::Damaged;
    }
    return Status::Loaded;
}

}  // namespace OrvantSDK
