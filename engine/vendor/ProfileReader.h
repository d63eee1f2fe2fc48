#pragma once
// Reads the fields of a device profile's vendor objects ("ads", "analytics"):
// each read takes the object, the key, the field's path for messages
// ("ads.interstitial.") and the fallback for a missing key; a value of the
// wrong type or out of range throws ProfileReader::Error naming the field.
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace Engine::Vendor {

class ProfileReader {
public:
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    static double Number(const nlohmann::json& obj, const char* key, const std::string& path, double fallback,
                         double min, double max);
    static int Integer(const nlohmann::json& obj, const char* key, const std::string& path, int fallback,
                       int min, int max);
    static std::string Text(const nlohmann::json& obj, const char* key, const std::string& path,
                            std::string fallback);
    static bool Bool(const nlohmann::json& obj, const char* key, const std::string& path, bool fallback);
    // The object under key (null when missing); another type throws.
    static const nlohmann::json* Object(const nlohmann::json& obj, const char* key, const std::string& path);
};

}  // namespace Engine::Vendor
