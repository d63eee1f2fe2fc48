/*
 * Collects the issues found while a settings asset loads and sends each one to the log as it is
 * kept. Error and Warning only pick the level; Add owns the cap, the logging and the storing. The
 * counts and Find scan the stored list on demand, so they know nothing of an issue dropped past
 * the cap.
 */
#include "engine/assets/SettingsReport.h"

namespace Engine {

// Issues kept per report; a damaged file cannot flood memory or the log.
static constexpr size_t MAX_ISSUES = 200;

void SettingsReport::Add(LogLevel level, std::string field, std::string message) {
    if (_issues.size() >= MAX_ISSUES) return;
    SettingsIssue issue{level, _file, std::move(field), std::move(message)};
    // Logged before the move below empties the issue's strings.
    Log::Write(level, issue.Text());
    _issues.push_back(std::move(issue));
    // True only on the push that fills the list, so the closing notice appears once; it is logged
    // but not stored or counted.
    if (_issues.size() == MAX_ISSUES)
        Log::Write(
            LogLevel::Error,
            SettingsIssue{LogLevel::Error, _file, "", "too many issues, the rest are not reported"}.Text());
}

void SettingsReport::Error(std::string field, std::string message) {
    Add(LogLevel::Error, std::move(field), std::move(message));
}
void SettingsReport::Warning(std::string field, std::string message) {
    Add(LogLevel::Warning, std::move(field), std::move(message));
}

bool SettingsReport::HasErrors() const {
    return ErrorCount() > 0;
}

int SettingsReport::ErrorCount() const {
    int n = 0;
    for (auto& i : _issues) n += i.level == LogLevel::Error;
    return n;
}
int SettingsReport::WarningCount() const {
    int n = 0;
    for (auto& i : _issues) n += i.level == LogLevel::Warning;
    return n;
}

// The pointer leads into _issues, so a later Error or Warning can invalidate it.
const SettingsIssue* SettingsReport::Find(std::string_view field) const {
    for (auto& i : _issues)
        if (i.field == field) return &i;
    return nullptr;
}

}  // namespace Engine
