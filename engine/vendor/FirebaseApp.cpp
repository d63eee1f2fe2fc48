/*
 * Keeps one process-wide state behind the static calls: whether the last dependency check
 * succeeded, the default app object and the log level. A check fixes its status when asked, but
 * changes the state only when its delayed answer runs, so DefaultInstance gives null until then.
 */
#include "engine/vendor/FirebaseApp.h"

#include <array>

#include "engine/vendor/AnalyticsSdks.h"

namespace Engine::Vendor {

namespace {
// In the order of the enum, because the status value is the index in both directions: 3 is
// UnavailableMissing here and there.
constexpr std::array STATUS_NAMES{"Available",           "UnavailableDisabled",   "UnavailableInvalid",
                                  "UnavailableMissing",  "UnavailablePermission", "UnavailableUpdateRequired",
                                  "UnavailableUpdating", "UnavailableOther"};
constexpr std::array LEVEL_NAMES{"Verbose", "Debug", "Info", "Warning", "Error", "Assert"};

struct State {
    bool available = false;
    bool created = false;
    FirebaseApp app;
    FirebaseLogLevel logLevel = FirebaseLogLevel::Info;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

const char* FirebaseDependencyStatusName(FirebaseDependencyStatus status) {
    return STATUS_NAMES.at(size_t(status));
}

std::optional<FirebaseDependencyStatus> FirebaseDependencyStatusFromName(std::string_view name) {
    for (size_t i = 0; i < STATUS_NAMES.size(); ++i)
        if (name == STATUS_NAMES[i]) return FirebaseDependencyStatus(i);
    return std::nullopt;
}

const char* FirebaseLogLevelName(FirebaseLogLevel level) {
    return LEVEL_NAMES.at(size_t(level));
}

void FirebaseApp::CheckAndFixDependenciesAsync(std::function<void(FirebaseDependencyStatus)> done) {
    AnalyticsSdks::Record(SdkName, "CheckAndFixDependenciesAsync");
    // Read now rather than in the answer, so a later profile change doesn't alter this check. A
    // text that matches no name becomes UnavailableOther.
    auto status = FirebaseDependencyStatusFromName(AnalyticsSdks::Profile().dependencyStatus)
                      .value_or(FirebaseDependencyStatus::UnavailableOther);
    AnalyticsSdks::After(1, 0.0, [status, done = std::move(done)] {
        // Set before `done` runs, so `done` can already take the default app. A later check that
        // answers otherwise closes access again.
        S().available = status == FirebaseDependencyStatus::Available;
        AnalyticsSdks::Record(SdkName, "DependencyStatus", {FirebaseDependencyStatusName(status)});
        if (done) done(status);
    });
}

FirebaseApp* FirebaseApp::DefaultInstance() {
    auto& s = S();
    if (!s.available) return nullptr;
    // Only the first take after a reset is journalled.
    if (!s.created) AnalyticsSdks::Record(SdkName, "DefaultInstance");
    s.created = true;
    return &s.app;
}

void FirebaseApp::SetLogLevel(FirebaseLogLevel level) {
    AnalyticsSdks::Record(SdkName, "SetLogLevel", {FirebaseLogLevelName(level)});
    S().logLevel = level;
}

FirebaseLogLevel FirebaseApp::LogLevel() {
    return S().logLevel;
}

void FirebaseApp::Reset() {
    S() = State();
}

}  // namespace Engine::Vendor
