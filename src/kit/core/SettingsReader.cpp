/*
 * Moves JSON values into record fields and collects the problems on the way instead of stopping at
 * the first. Object and Array keep _path in step with the nesting, and the error messages are
 * built from it. SecretText also notes where each secret lives, so ApplyEnvironment must come
 * after the reading.
 */
#include "kit/core/SettingsReader.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/core/JsonNumber.h"

namespace OrvantSDK {

// With _path holding "_list[0]" and the key "_id" the result is "_list[0]._id".
std::string SettingsReader::Path(const char* key) const {
    std::string p;
    for (auto& part : _path) p += part + ".";
    return p + key;
}

void SettingsReader::WrongType(const char* key, const char* expected) {
    _errors.push_back(
        fmt::format("{}: field '{}' must be {}; the default is kept", _file, Path(key), expected));
}

// Returns null for a field to leave alone. In a local keys file a field that is present but not
// secret is also reported; an absent one is silent.
const nlohmann::json* SettingsReader::Find(const nlohmann::json& obj, const char* key, bool secret) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    if (it == obj.end()) return nullptr;
    if (_secretsOnly && !secret) {
        NotAKey(key);
        return nullptr;
    }
    return &*it;
}

void SettingsReader::NotAKey(const std::string& key) {
    _errors.push_back(
        fmt::format("{}: field '{}' is not a key or id and is ignored here", _file, Path(key.c_str())));
}

void SettingsReader::Bool(const nlohmann::json& obj, const char* key, bool& target) {
    if (auto* v = Find(obj, key, false)) {
        if (v->is_boolean())
            target = v->get<bool>();
        else
            WrongType(key, "true or false");
    }
}

void SettingsReader::Int(const nlohmann::json& obj, const char* key, int& target) {
    if (auto* v = Find(obj, key, false)) {
        // An empty result covers a wrong type and a number that does not fit, and target is left
        // untouched.
        if (auto value = Engine::JsonNumber::Integer<int>(*v))
            target = *value;
        else
            WrongType(key, "an integer in range");
    }
}

void SettingsReader::Float(const nlohmann::json& obj, const char* key, float& target) {
    if (auto* v = Find(obj, key, false)) {
        if (auto value = Engine::JsonNumber::Float(*v))
            target = *value;
        else
            WrongType(key, "a finite number in range");
    }
}

void SettingsReader::Text(const nlohmann::json& obj, const char* key, std::string& target) {
    if (auto* v = Find(obj, key, false)) {
        if (v->is_string())
            target = v->get<std::string>();
        else
            WrongType(key, "a text");
    }
}

void SettingsReader::SecretText(const nlohmann::json& obj, const char* key, Secret& target,
                                std::string envName) {
    // Noted before the lookup, so a secret absent from the file can still come from the
    // environment. The address is kept, so target must not move or die before ApplyEnvironment.
    _secrets.emplace_back(std::move(envName), &target);
    if (auto* v = Find(obj, key, true)) {
        if (v->is_string()) {
            // An empty text in a local file leaves the value as it is.
            if (!_secretsOnly || !v->get<std::string>().empty()) target.SetValue(v->get<std::string>());
        } else {
            WrongType(key, "a text");
        }
    }
}

// Does not go through Find, so a local keys file may open sections to reach the secrets inside
// them.
void SettingsReader::Object(const nlohmann::json& obj, const char* key,
                            const std::function<void(const nlohmann::json&)>& read) {
    if (!obj.is_object()) return;
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (!it->is_object()) {
        WrongType(key, "an object");
        return;
    }
    _path.emplace_back(key);
    read(*it);
    _path.pop_back();
}

void SettingsReader::Array(const nlohmann::json& obj, const char* key,
                           const std::function<void(size_t, const nlohmann::json&)>& read) {
    if (!obj.is_object()) return;
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (!it->is_array()) {
        WrongType(key, "a list");
        return;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        // The index becomes part of the path, as in "_list[2]", so a message points at the exact
        // element.
        _path.push_back(fmt::format("{}[{}]", key, i));
        read(i, (*it)[i]);
        _path.pop_back();
    }
}

void SettingsReader::ApplyEnvironment() {
    for (auto& [name, secret] : _secrets) {
        const char* value = std::getenv(name.c_str());
        // Runs over values read from the file, so the environment wins. An empty variable counts
        // as not set.
        if (value && *value) secret->SetValue(value);
    }
}

}  // namespace OrvantSDK
