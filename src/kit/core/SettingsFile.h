#pragma once
// The one place the kit reads a settings file: JSON from disk. A missing file
// or a parse failure gives nothing and a message naming the file. (The
// engine's generic settings-asset loader can take this function's place.)
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace OrvantSDK {

class SettingsFile {
public:
    enum class Status { Loaded, Missing, Damaged };
    static Status Read(const std::string& path, nlohmann::json& out, std::string& error);
};

}  // namespace OrvantSDK
