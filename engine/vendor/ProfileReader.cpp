/*
 * Reads one optional field at a time from a parsed JSON object and returns it as a plain C++
 * value. The methods share one order: a missing key gives the fallback (or null), then the type
 * and range are checked, and the value is converted last. A key that is present with a JSON null
 * does not count as missing, so it throws.
 */
#include "engine/vendor/ProfileReader.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/JsonNumber.h"

namespace Engine::Vendor {

double ProfileReader::Number(const nlohmann::json& obj, const char* key, const std::string& path,
                             double fallback, double min, double max) {
    if (!obj.contains(key)) return fallback;
    const auto& v = obj[key];
    // The type test comes first because get<double> on a text would throw the JSON library's own
    // exception instead of Error. Both limits are inclusive: with 0 to 1, 1.0 passes and 1.01
    // throws.
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < min || v.get<double>() > max)
        throw Error(fmt::format("field '{}{}' must be a number from {} to {}", path, key, min, max));
    return v.get<double>();
}

int ProfileReader::Integer(const nlohmann::json& obj, const char* key, const std::string& path, int fallback,
                           int min, int max) {
    if (!obj.contains(key)) return fallback;
    auto v = JsonNumber::Integer<int>(obj[key]);
    if (!v || *v < min || *v > max)
        throw Error(fmt::format("field '{}{}' must be an integer from {} to {}", path, key, min, max));
    return *v;
}

std::string ProfileReader::Text(const nlohmann::json& obj, const char* key, const std::string& path,
                                std::string fallback) {
    if (!obj.contains(key)) return fallback;
    if (!obj[key].is_string()) throw Error(fmt::format("field '{}{}' must be a text", path, key));
    return obj[key].get<std::string>();
}

bool ProfileReader::Bool(const nlohmann::json& obj, const char* key, const std::string& path, bool fallback) {
    if (!obj.contains(key)) return fallback;
    if (!obj[key].is_boolean()) throw Error(fmt::format("field '{}{}' must be true or false", path, key));
    return obj[key].get<bool>();
}

const nlohmann::json* ProfileReader::Object(const nlohmann::json& obj, const char* key,
                                            const std::string& path) {
    if (!obj.contains(key)) return nullptr;
    if (!obj[key].is_object()) throw Error(fmt::format("field '{}{}' must be an object", path, key));
    // The pointer leads into obj, so it is valid only while obj lives unchanged.
    return &obj[key];
}

}  // namespace Engine::Vendor
