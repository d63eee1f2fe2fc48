/*
 * Records the SDK's commands through AnalyticsSdks and keeps three switches in one process-wide
 * state. Init only schedules the completion; until that runs, IsInitialized and ActivateApp still
 * see the earlier value.
 */
#include "engine/vendor/FacebookSdk.h"

#include "engine/vendor/AnalyticsSdks.h"

namespace Engine::Vendor {

namespace {
struct State {
    bool initialized = false;
    bool tracking = false;
    bool idCollection = false;
};
State& S() {
    static State state;
    return state;
}
const char* Flag(bool v) {
    return v ? "true" : "false";
}
}  // namespace

void FacebookSdk::Init(std::function<void()> onInitComplete) {
    AnalyticsSdks::Record(SdkName, "Init");
    const auto& profile = AnalyticsSdks::Profile();
    // Read at the call and captured by value, so a profile changed while the completion is pending
    // does not alter this start's outcome.
    bool success = profile.facebookInitSuccess;
    AnalyticsSdks::After(profile.facebookInitFrames, 0.0, [success, done = std::move(onInitComplete)] {
        // Set before the callback, so code in it that asks IsInitialized sees the result. The
        // callback also runs after a failed start, so being called does not mean success.
        S().initialized = success;
        AnalyticsSdks::Record(SdkName, "InitComplete", {Flag(success)});
        if (done) done();
    });
}

bool FacebookSdk::IsInitialized() {
    return S().initialized;
}

void FacebookSdk::ActivateApp() {
    AnalyticsSdks::Record(SdkName, "ActivateApp", {S().initialized ? "activated" : "not initialized"});
}

void FacebookSdk::SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) {
    // The options come first, then the two numbers as text: {"A"} with 1 and 1000 is recorded as
    // "A", "1", "1000".
    std::vector<AnalyticsSdks::Arg> args(options.begin(), options.end());
    args.emplace_back(std::to_string(country));
    args.emplace_back(std::to_string(state));
    AnalyticsSdks::Record(SdkName, "SetDataProcessingOptions", args);
}

void FacebookSdk::SetAdvertiserTrackingEnabled(bool enabled) {
    AnalyticsSdks::Record(SdkName, "SetAdvertiserTrackingEnabled", {Flag(enabled)});
    S().tracking = enabled;
}

void FacebookSdk::SetAdvertiserIdCollectionEnabled(bool enabled) {
    AnalyticsSdks::Record(SdkName, "SetAdvertiserIDCollectionEnabled", {Flag(enabled)});
    S().idCollection = enabled;
}

bool FacebookSdk::AdvertiserTrackingEnabled() {
    return S().tracking;
}

bool FacebookSdk::AdvertiserIdCollectionEnabled() {
    return S().idCollection;
}

void FacebookSdk::Reset() {
    S() = State();
}

}  // namespace Engine::Vendor
