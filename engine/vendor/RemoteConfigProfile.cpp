/*
 * Builds a remote configuration from inline JSON, from a file or from a device profile.
 * FromDeviceProfile picks the source, LoadFile parses a file, and both end in FromJson, which does
 * the checking. Inside FromJson a bad field throws Fault, and the catch turns it into an empty
 * result with the source put before the message.
 */
#include "engine/vendor/RemoteConfigProfile.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/device/DeviceProfile.h"

namespace Engine::Vendor {

namespace {
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The empty text is an accepted entry and means no failure. The message in FromJson spells out the
// same list, so the two must change together.
constexpr const char* FAILURES[] = {"", "Error", "Throttled", "Invalid", "Cancelled"};

RemoteConfigProfile::Values ReadValues(const nlohmann::json& json, const char* key) {
    RemoteConfigProfile::Values values;
    if (!json.contains(key)) return values;
    const auto& obj = json[key];
    if (!obj.is_object()) throw Fault(fmt::format("field '{}' must be an object of texts", key));
    for (auto& [name, value] : obj.items()) {
        // A text is copied as it is, since dump() would add quotes. The number 3 becomes "3" and
        // true becomes "true"; null, arrays and nested objects throw.
        if (value.is_string())
            values[name] = value.get<std::string>();
        else if (value.is_number() || value.is_boolean())
            values[name] = value.dump();
        else
            throw Fault(fmt::format("field '{}.{}' must be a text, a number or a flag", key, name));
    }
    return values;
}
}  // namespace

std::optional<RemoteConfigProfile> RemoteConfigProfile::FromJson(const nlohmann::json& json,
                                                                 const std::string& source,
                                                                 std::string* error) {
    try {
        if (!json.is_object()) throw Fault("the remote configuration must be an object");
        RemoteConfigProfile p;
        if (json.contains("latency")) {
            const auto& v = json["latency"];
            // The type is tested before get<double>, whose own exception would slip past the catch
            // of Fault. NaN needs isfinite because it compares false with both limits.
            if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0.0 ||
                v.get<double>() > 3600.0)
                throw Fault("field 'latency' must be a number of seconds from 0 to 3600");
            p.latency = v.get<double>();
        }
        if (json.contains("fetchFailure")) {
            const auto& v = json["fetchFailure"];
            bool known = false;
            if (v.is_string())
                for (const char* name : FAILURES) known = known || v.get<std::string>() == name;
            if (!known)
                throw Fault(
                    "field 'fetchFailure' must be \"\", \"Error\", \"Throttled\", \"Invalid\" or "
                    "\"Cancelled\"");
            p.fetchFailure = v.get<std::string>();
        }
        p.firebase = ReadValues(json, "firebase");
        p.gameAnalytics = ReadValues(json, "gameAnalytics");
        // The profile leaves only after all fields have passed, so a fault never yields a
        // half-filled one.
        return p;
    } catch (const Fault& f) {
        if (error) *error = source + ": " + f.what();
        return std::nullopt;
    }
}

std::optional<RemoteConfigProfile> RemoteConfigProfile::LoadFile(const std::string& path,
                                                                 std::string* error) {
    std::ifstream in(path);
    if (!in) {
        if (error) *error = "cannot read remote configuration " + path;
        return std::nullopt;
    }
    // With exceptions off, bad text gives a discarded value to test for instead of a throw.
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) {
        if (error) *error = path + ": not valid JSON";
        return std::nullopt;
    }
    return FromJson(json, path, error);
}

std::optional<RemoteConfigProfile> RemoteConfigProfile::FromDeviceProfile(const DeviceProfile& profile,
                                                                          std::string* error) {
    const nlohmann::json* field = profile.Section("remoteConfig");
    const std::string source = profile.Source().empty() ? "device profile" : profile.Source();
    if (!field || field->is_null()) return RemoteConfigProfile();
    if (field->is_object()) return FromJson(*field, source + ": remoteConfig", error);
    if (!field->is_string() || field->get<std::string>().empty()) {
        if (error) *error = source + ": field 'remoteConfig' must be a file name or an object";
        return std::nullopt;
    }
    // A relative name is joined to the folder of the profile: "remote.json" in "cfg/phone.json"
    // becomes "cfg/remote.json". When the profile has no source, the name stays relative to the
    // working directory.
    std::filesystem::path file = field->get<std::string>();
    if (file.is_relative() && !profile.Source().empty())
        file = std::filesystem::path(profile.Source()).parent_path() / file;
    return LoadFile(file.string(), error);
}

}  // namespace Engine::Vendor
