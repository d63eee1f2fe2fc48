/*
 * Keeps typed preferences in a sorted map and moves them to and from a JSON file. Construction
 * loads the file through the current FileSystem; Parse accepts the whole text or nothing, and a
 * rejected file is renamed out of the way. Setters and deletions only touch the map and raise the
 * dirty flag when something really changed. Flush formats the map, hands it to AtomicFile and
 * lowers the flag after success, so a failed write is tried again by the next Flush.
 */
#include "engine/storage/PreferenceStore.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileSystem.h"

namespace Engine {

namespace {

// The smallest double that would round to infinity as a float, hence the strict comparison against
// it: 3.4028235e38 passes, 1e300 does not.
constexpr double FLOAT_ROUNDING_LIMIT = 3.4028235677973366e38;

bool SameValue(const PreferenceStore::Value& a, const PreferenceStore::Value& b) {
    if (a.index() != b.index()) return false;
    if (auto* f = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

nlohmann::ordered_json FloatToJson(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // The shortest text that reads back as the same float ("0.1", not "0.100000001...").
    return std::strtod(fmt::format("{}", v).c_str(), nullptr);
}

// Takes whole numbers too, so a hand-written 3 loads as 3.0f. The three texts must match
// FloatToJson exactly.
std::optional<float> FloatFromJson(const nlohmann::json& v) {
    if (v.is_number()) {
        double d = v.get<double>();
        // Up to the largest float plus half a step still rounds to the largest float.
        if (!(std::fabs(d) < FLOAT_ROUNDING_LIMIT)) return std::nullopt;
        return float(d);
    }
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<float>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

// The false result is dropped by Parse, which uses the comma operator to set the message and then
// return nullopt.
bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

}  // namespace

// The file is read here, so the FileSystem that should serve it has to be current before
// construction.
PreferenceStore::PreferenceStore(std::string filePath) : _filePath(std::move(filePath)) {
    Load();
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
    auto it = _entries.find(key);
    if (it == _entries.end()) return defaultValue;
    // No conversion between types: an entry stored as 3.0f reads as the default here, not as 3.
    auto* v = std::get_if<int32_t>(&it->second);
    return v ? *v : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = _entries.find(key);
    if (it == _entries.end()) return defaultValue;
    auto* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = _entries.find(key);
    if (it == _entries.end()) return std::string(defaultValue);
    auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

void PreferenceStore::Set(std::string_view key, Value value) {
    auto it = _entries.find(key);
    if (it != _entries.end()) {
        // Returning before the flag is raised is what lets a repeated write cost no file access at
        // the next Flush.
        if (SameValue(it->second, value)) return;
        it->second = std::move(value);
    } else {
        _entries.emplace(std::string(key), std::move(value));
    }
    _dirty = true;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = _entries.find(key);
    // Deleting an absent key leaves the store clean.
    if (it == _entries.end()) return;
    _entries.erase(it);
    _dirty = true;
}

void PreferenceStore::DeleteAll() {
    if (_entries.empty()) return;
    _entries.clear();
    _dirty = true;
}

// True also when there was nothing to write. On failure the map and the dirty flag stay as they
// are.
bool PreferenceStore::Flush() {
    if (!_dirty) return true;
    std::string error;
    if (!AtomicFile::Write(_filePath, Format(_entries), &error)) {
        Log::Errorf("Preferences not saved to {}: {}", _filePath, error);
        return false;
    }
    _dirty = false;
    ++_flushCount;
    return true;
}

void PreferenceStore::Load() {
    FileSystem& fs = FileSystem::Current();
    // No file is the normal first start: an empty, clean store and no log entry.
    if (!fs.Exists(_filePath)) return;
    std::string text, error;
    if (!fs.ReadAll(_filePath, text, &error)) {
        // Kept aside like a damaged file, so that the next flush does not replace it.
        MoveAside("unreadable: " + error);
        return;
    }
    auto parsed = Parse(text, &error);
    if (!parsed) {
        MoveAside(error);
        return;
    }
    // Reached only when the whole text parsed, so entries from a partly bad file are not loaded.
    // The store stays clean, as memory now matches the file.
    _entries = std::move(*parsed);
}

void PreferenceStore::MoveAside(const std::string& reason) {
    FileSystem& fs = FileSystem::Current();
    std::string base = _filePath + ".damaged-" + Clock::UtcNow().ToString("yyyyMMddHHmmss");
    std::string target = base;
    // The stamp has a resolution of one second, so a second damaged file within it needs a suffix:
    // base, then base-1, then base-2, until a name is free.
    for (int n = 1; fs.Exists(target); ++n) target = base + "-" + std::to_string(n);
    std::string error;
    if (fs.Rename(_filePath, target, &error)) {
        // Set only after the rename worked, so an empty path can also mean that the damaged file
        // could not be moved.
        _damagedCopy = target;
        Log::Errorf("Preferences {} damaged ({}); kept as {}, starting from defaults", _filePath, reason,
                    target);
    } else {
        Log::Errorf("Preferences {} damaged ({}) and not moved aside ({}); starting from defaults", _filePath,
                    reason, error);
    }
}

std::optional<PreferenceStore::Entries> PreferenceStore::Parse(std::string_view text, std::string* error) {
    // The last argument turns exceptions off; bad syntax, including an empty text, comes back as a
    // discarded value.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return Fail(error, "not JSON"), std::nullopt;
    if (!json.is_object()) return Fail(error, "not a JSON object"), std::nullopt;
    Entries entries;
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& key = it.key();
        const auto& entry = it.value();
        auto bad = [&](const char* why) {
            Fail(error, "entry \"" + key + "\": " + why);
            return std::nullopt;
        };
        // Exactly two members with both names present also rules out extra ones.
        if (!entry.is_object() || entry.size() != 2 || !entry.contains("type") || !entry.contains("value"))
            return bad("not {\"type\", \"value\"}");
        const auto& type = entry["type"];
        const auto& value = entry["value"];
        if (!type.is_string()) return bad("type is not a text");
        const auto& name = type.get_ref<const std::string&>();
        if (name == "int") {
            // Judged by how the number is written: 3 is an integer, 3.0 and 1.5 are not.
            if (!value.is_number_integer()) return bad("value is not an integer");
            // Large unsigned values are capped before the cast. Without that, 18446744073709551615
            // would turn into -1 and pass the range check; capped to INT64_MAX it is refused
            // below.
            int64_t v = value.is_number_unsigned()
                            ? int64_t(std::min<uint64_t>(value.get<uint64_t>(), uint64_t(INT64_MAX)))
                            : value.get<int64_t>();
            if (v < INT32_MIN || v > INT32_MAX) return bad("integer out of range");
            entries.emplace(key, Value(int32_t(v)));
        } else if (name == "float") {
            auto f = FloatFromJson(value);
            if (!f) return bad("value is not a float");
            entries.emplace(key, Value(*f));
        } else if (name == "string") {
            if (!value.is_string()) return bad("value is not a text");
            entries.emplace(key, Value(value.get<std::string>()));
        } else {
            return bad("unknown type");
        }
    }
    return entries;
}

// The map yields keys in sorted order and ordered_json keeps insertion order, so equal entries
// give equal text, with "type" ahead of "value".
std::string PreferenceStore::Format(const Entries& entries) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : entries) {
        nlohmann::ordered_json entry;
        if (auto* i = std::get_if<int32_t>(&value)) {
            entry["type"] = "int";
            entry["value"] = *i;
        } else if (auto* f = std::get_if<float>(&value)) {
            entry["type"] = "float";
            entry["value"] = FloatToJson(*f);
        } else {
            entry["type"] = "string";
            entry["value"] = std::get<std::string>(value);
        }
        json[key] = std::move(entry);
    }
    // Invalid UTF-8 in a text is replaced rather than refused, so a flush never throws.
    return json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace Engine
