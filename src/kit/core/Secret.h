#pragma once
// A key or id of a vendor service. The repository ships placeholders (empty);
// the real value comes from the data directory's untracked local-keys.json or
// from an environment variable. It is never written to a log: describe it with
// Describe(), which gives only "set" or "not set".
#include <string>

namespace OrvantSDK {

class Secret {
public:
    Secret() = default;
    bool IsSet() const { return !_value.empty(); }
    const char* Describe() const { return IsSet() ? "set" : "not set"; }
    // For the service that needs the value; do not log it.
    const std::string& Value() const { return _value; }
    void SetValue(std::string value) { _value = std::move(value); }
    friend bool operator==(const Secret& a, const Secret& b) { return a._value == b._value; }

private:
    std::string _value;
};

}  // namespace OrvantSDK
