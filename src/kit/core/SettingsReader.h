#pragma once
// Reads the fields of the kit's settings records from JSON whose keys are the
// field names. A missing key keeps the record's value; a value of the wrong
// type keeps it too and records an error naming the file and the field.
// Secret fields also remember their environment variable name.
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "kit/core/Secret.h"

namespace OrvantSDK {

class SettingsReader {
public:
    // secretsOnly: reading a local keys file, where only secret fields may appear.
    explicit SettingsReader(std::string file, bool secretsOnly = false)
        : _file(std::move(file)), _secretsOnly(secretsOnly) {}

    void Bool(const nlohmann::json& obj, const char* key, bool& target);
    void Int(const nlohmann::json& obj, const char* key, int& target);
    void Float(const nlohmann::json& obj, const char* key, float& target);
    void Text(const nlohmann::json& obj, const char* key, std::string& target);
    // envName: the variable that overrides the value (read later by ApplyEnvironment).
    void SecretText(const nlohmann::json& obj, const char* key, Secret& target, std::string envName);
    // Calls read with the member object when present (an error when it is not an object).
    void Object(const nlohmann::json& obj, const char* key,
                const std::function<void(const nlohmann::json&)>& read);
    // Calls read for each element when the member is an array.
    void Array(const nlohmann::json& obj, const char* key,
               const std::function<void(size_t index, const nlohmann::json&)>& read);

    // Records a member of a local keys file that is not a key or id.
    void NotAKey(const std::string& key);

    // Sets every secret whose environment variable is set and not empty.
    void ApplyEnvironment();

    const std::vector<std::string>& Errors() const { return _errors; }
    const std::string& File() const { return _file; }

private:
    const nlohmann::json* Find(const nlohmann::json& obj, const char* key, bool secret);
    void WrongType(const char* key, const char* expected);
    std::string Path(const char* key) const;

    std::string _file;
    bool _secretsOnly;
    std::vector<std::string> _path;
    std::vector<std::string> _errors;
    std::vector<std::pair<std::string, Secret*>> _secrets;
};

}  // namespace OrvantSDK
