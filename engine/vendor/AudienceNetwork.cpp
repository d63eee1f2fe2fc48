/*
 * Keeps the start flag and the call journal in one static state and answers from it at once. Each
 * SDK call goes through Record, which journals it and, when wanted, traces it.
 */
#include "engine/vendor/AudienceNetwork.h"

#include "engine/core/Trace.h"

namespace Engine::Vendor {

namespace {
struct State {
    std::vector<MaxSdk::Call> journal;
    bool initialized = false;
};
State& S() {
    static State state;
    return state;
}
void Record(const char* name, std::vector<std::string> args, Trace::Fields fields) {
    // Journalled before the trace check, so the journal is complete even when "ad" is not traced.
    S().journal.push_back({name, args});
    if (!Trace::Wants("ad")) return;
    Trace::Fields line = {{"event", "sdk"}, {"call", std::string("AudienceNetwork.") + name}};
    for (auto& [key, value] : fields.items()) line[key] = value;
    Trace::Write("ad", std::move(line));
}
}  // namespace

void AudienceNetwork::Initialize() {
    Record("Initialize", {}, Trace::Fields::object());
    S().initialized = true;
}

bool AudienceNetwork::IsInitialized() {
    return S().initialized;
}

void AudienceNetwork::SetDataProcessingOptions(const std::vector<std::string>& options, int country,
                                               int state) {
    // The journal gets one flat list with country and state last: options {"LDU"}, 1, 1000 become
    // "LDU", "1", "1000". The trace keeps them as separate typed fields.
    std::vector<std::string> args = options;
    args.push_back(std::to_string(country));
    args.push_back(std::to_string(state));
    Record("SetDataProcessingOptions", args, {{"options", options}, {"country", country}, {"state", state}});
}

std::vector<MaxSdk::Call> AudienceNetwork::Journal() {
    return S().journal;
}

void AudienceNetwork::Reset() {
    S() = State();
}

}  // namespace Engine::Vendor
