/*
 * Receives the install's conversion text and raises an event when it holds something new. The text
 * is parsed into a cleaned, sorted map, the map is hashed, and the hash is compared with the one
 * in PlayerPrefs. The sorting has to come before the hashing, since the hash depends on entry
 * order. The saved hash is the only state that outlives a run.
 */
#include "kit/analytics/AppsFlyerListener.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "kit/core/GeneralUtility.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

namespace {
// Changes ASCII letters only, whatever the locale, so the bytes of multi-byte UTF-8 characters
// pass through untouched.
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// Ordinal order ignoring the case of ASCII letters (each compared as its capital).
int CompareIgnoringCase(const std::string& a, const std::string& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Compared as unsigned, since a signed char would put bytes above 127 before the letters.
        // Using capitals matters for '_' (95): "a_b" sorts after "aab" because 'A' is 65, while
        // lower case (97) would reverse them.
        auto x = static_cast<unsigned char>(Upper(a[i])), y = static_cast<unsigned char>(Upper(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool EqualsIgnoringCase(const std::string& a, const char* b) {
    return a.size() == std::strlen(b) && CompareIgnoringCase(a, b) == 0;
}

PropertyMap::Value ValueOf(const nlohmann::ordered_json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number_integer() || v.is_number_unsigned()) {
        // Integers above INT64_MAX do not fit the signed type and are kept as their digits:
        // 9223372036854775808 becomes a text.
        if (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(INT64_MAX)) return v.dump();
        return v.get<int64_t>();
    }
    if (v.is_number_float()) return v.get<double>();
    if (v.is_null()) return nullptr;
    if (v.is_object()) {
        PropertyMap nested;
        // Recurses, setting nested entries in the order of the text; sorting is done for top-level
        // keys only.
        for (auto& [key, value] : v.items()) nested.Set(key, ValueOf(value));
        return nested;
    }
    // Arrays end up here and are kept as their compact JSON text.
    return v.dump();
}
}  // namespace

std::optional<int32_t> AppsFlyerListener::LastReceivedConversionHash() {
    if (!Engine::PlayerPrefs::HasKey(ConversionHashKey)) return std::nullopt;
    return Engine::PlayerPrefs::GetInt(ConversionHashKey);
}

uint32_t AppsFlyerListener::ConversionHash(const PropertyMap& data) {
    std::string text;
    for (auto& [key, value] : data) {
        if (EqualsIgnoringCase(key, "is_first_launch")) continue;
        // Entries are joined without a separator: a = 1 and b = "x" give "[a, 1][b, x]".
        text += "[" + key + ", " + value.ToString() + "]";
    }
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        // The product is meant to wrap modulo 2^32, which unsigned arithmetic guarantees. If no
        // entry was hashed, the result is the start value 2166136261.
        hash *= 16777619u;
    }
    return hash;
}

std::optional<PropertyMap> AppsFlyerListener::ParseConversion(const std::string& conversionData) {
    if (GeneralUtility::IsNullOrWhiteSpace(conversionData)) return std::nullopt;
    auto json = nlohmann::ordered_json::parse(conversionData);
    if (!json.is_object()) return std::nullopt;
    // Holds pointers into json instead of copies, so they are valid only while json lives.
    std::vector<std::pair<std::string, const nlohmann::ordered_json*>> entries;
    for (auto& [key, value] : json.items())
        if (!EqualsIgnoringCase(key, "idfa") && !EqualsIgnoringCase(key, "advertising_id"))
            entries.emplace_back(key, &value);
    std::sort(entries.begin(), entries.end(), [](auto& a, auto& b) {
        int c = CompareIgnoringCase(a.first, b.first);
        // The tie-break matters because std::sort is not stable: "Key" and "key" would otherwise
        // have no fixed order, and the hash could vary.
        return c != 0 ? c < 0 : a.first < b.first;
    });
    PropertyMap map;
    for (auto& [key, value] : entries) map.Set(key, ValueOf(*value));
    return map;
}

bool AppsFlyerListener::IsConversionHashChanged(const PropertyMap& data) {
    // PlayerPrefs stores signed ints, so the hash is converted before both comparing and saving;
    // 2166136261 becomes -2128831035.
    auto hash = int32_t(ConversionHash(data));
    auto saved = LastReceivedConversionHash();
    if (saved && *saved == hash) return false;
    Engine::PlayerPrefs::SetInt(ConversionHashKey, hash);
    Engine::PlayerPrefs::Save();
    return true;
}

void AppsFlyerListener::OnConversionDataSuccess(const std::string& conversionData) {
    std::optional<PropertyMap> data;
    try {
        data = ParseConversion(conversionData);
    } catch (const std::exception& e) {
        if (auto logger = Orvant::Logger())
            logger->LogError(std::string("Error while parsing ") + ServiceNameText +
                             " conversion! Conversion: " + conversionData + "; Exception: " + e.what());
        return;
    }
    // The hash check stands last because it also saves: an absent or empty map must not overwrite
    // the stored hash.
    if (data && !data->empty() && IsConversionHashChanged(*data))
        _onConversionDataReceived.Invoke(this, *data);
}

}  // namespace OrvantSDK
