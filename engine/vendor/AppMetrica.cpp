/*
 * Keeps the client's activation flag and its event queue in one static state, apart from the
 * component, so both outlive the scene object that activated them. Calls are journalled first,
 * then acted on.
 */
#include "engine/vendor/AppMetrica.h"

#include "engine/vendor/AnalyticsSdks.h"

namespace Engine::Vendor {

namespace {
struct State {
    AppMetrica::Reporter reporter;
    bool activated = false;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

void AppMetrica::SetLogs(bool logs) {
    AnalyticsSdks::Record(SdkName, "Logs", {logs ? "true" : "false"});
    _logs = logs;
}

void AppMetrica::Initialize(const std::string& apiKey) {
    AnalyticsSdks::Record(SdkName, "Initialize", {{apiKey, true}});
    S().activated = true;
}

void AppMetrica::Reporter::ReportEvent(const std::string& message,
                                       const std::optional<std::string>& parameters) {
    AnalyticsSdks::Record(SdkName, "ReportEvent", {message, parameters.value_or("")});
    // Before Initialize the event appears in the journal but never in the queue, so activating
    // later does not bring it back.
    if (S().activated) _queued.push_back({message, parameters.value_or("")});
}

void AppMetrica::Reporter::SendEventsBuffer() {
    // The count is taken before the queue is emptied: three queued events are journalled as "3".
    AnalyticsSdks::Record(SdkName, "SendEventsBuffer", {std::to_string(_queued.size())});
    _sent.insert(_sent.end(), _queued.begin(), _queued.end());
    _queued.clear();
}

AppMetrica::Reporter& AppMetrica::Instance() {
    return S().reporter;
}

bool AppMetrica::IsActivated() {
    return S().activated;
}

void AppMetrica::Reset() {
    S() = State();
}

}  // namespace Engine::Vendor
