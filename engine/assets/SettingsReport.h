#pragma once
// What one load of a settings asset found. Every issue is also written to the
// log when it is added (errors as errors, unknown keys as warnings).
#include <string>
#include <vector>

#include "engine/assets/SettingsIssue.h"

namespace Engine {

class SettingsReport {
public:
    explicit SettingsReport(std::string file = {}) : _file(std::move(file)) {}

    const std::string& File() const { return _file; }
    // The document was read and its top is an object (field errors may still exist).
    bool Loaded() const { return _loaded; }
    void SetLoaded(bool loaded) { _loaded = loaded; }

    void Error(std::string field, std::string message);
    void Warning(std::string field, std::string message);

    const std::vector<SettingsIssue>& Issues() const { return _issues; }
    bool HasErrors() const;
    int ErrorCount() const;
    int WarningCount() const;
    // The first issue about this field, or null.
    const SettingsIssue* Find(std::string_view field) const;

private:
    void Add(LogLevel level, std::string field, std::string message);
    std::string _file;
    bool _loaded = false;
    std::vector<SettingsIssue> _issues;
};

}  // namespace Engine
