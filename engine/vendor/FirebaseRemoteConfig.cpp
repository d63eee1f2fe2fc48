/*
 * Moves values through three maps: a successful fetch fills only the fetched one, activation
 * copies that over the active one, and reads look in the active map first and then in the
 * defaults. The single instance lives in a holder that Reset empties. Answers that arrive later
 * compare their instance with the holder's before doing anything, so a reset silences both the
 * state change and the caller's continuation.
 */
#include "engine/vendor/FirebaseRemoteConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/vendor/RemoteConfigServer.h"

namespace Engine::Vendor {

namespace {
std::unique_ptr<FirebaseRemoteConfig>& Holder() {
    static std::unique_ptr<FirebaseRemoteConfig> holder;
    return holder;
}

std::string Lower(std::string text) {
    // The unsigned char matters: std::tolower is undefined for the negative values that a plain
    // char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Accepts the text only when all of it is a number in range, and gives 0 otherwise. "12" reads as
// 12, while "12abc", " 12", the empty text and an overflowing number read as 0. The leading plus
// is skipped by hand because std::from_chars does not accept one.
template <class T>
T Parse(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin;
    T value{};
    auto [ptr, ec] = std::from_chars(begin, end, value);
    return ec == std::errc() && ptr == end && begin != end ? value : T{};
}

// Runs `done` on the main thread at the next frame, unless the instance has been reset meanwhile.
void Complete(FirebaseRemoteConfig::Continuation done, TaskResult result) {
    FirebaseRemoteConfig* instance = Holder().get();
    MainThreadQueue::Post([instance, done = std::move(done), result] {
        // The captured pointer is only compared, not followed, because its instance may be gone by
        // now.
        if (Holder().get() == instance && done) done(result);
    });
}
}  // namespace

const char* LastFetchStatusName(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success:
            return "Success";
        case LastFetchStatus::Failure:
            return "Failure";
        case LastFetchStatus::Pending:
            break;
    }
    return "Pending";
}

const char* FetchFailureReasonName(FetchFailureReason reason) {
    switch (reason) {
        case FetchFailureReason::Throttled:
            return "Throttled";
        case FetchFailureReason::Error:
            return "Error";
        case FetchFailureReason::Invalid:
            break;
    }
    return "Invalid";
}

bool ConfigValue::BooleanValue() const {
    static const char* const TRUE_TEXTS[] = {"1", "true", "t", "yes", "y", "on"};
    // Only the case is evened out: "YES" is true, but "yes " with a trailing space is false, and
    // so is "2".
    const std::string text = Lower(_text);
    return std::find(std::begin(TRUE_TEXTS), std::end(TRUE_TEXTS), text) != std::end(TRUE_TEXTS);
}

int64_t ConfigValue::LongValue() const {
    // A fraction is not truncated: "3.5" leaves ".5" unread and so gives 0, where DoubleValue
    // gives 3.5.
    return Parse<int64_t>(_text);
}

double ConfigValue::DoubleValue() const {
    return Parse<double>(_text);
}

FirebaseRemoteConfig& FirebaseRemoteConfig::DefaultInstance() {
    auto& h = Holder();
    if (!h) h = std::make_unique<FirebaseRemoteConfig>();
    return *h;
}

void FirebaseRemoteConfig::SetDefaultsAsync(const std::map<std::string, std::string>& defaults,
                                            Continuation done) {
    RemoteConfigServer::Record(SdkName, "SetDefaultsAsync", {std::to_string(defaults.size())});
    // Replaces the whole map, so defaults of an earlier call that are missing here are gone. Reads
    // see the new ones at once, before `done` runs.
    _defaults = defaults;
    Complete(std::move(done), {});
}

void FirebaseRemoteConfig::FetchAsync(double cacheAgeSeconds, Continuation done) {
    RemoteConfigServer::Record(SdkName, "FetchAsync", {fmt::format("{}", cacheAgeSeconds)});
    // With an age of 3600 and a success 600 seconds ago, no request is made and `done` gets an
    // unfaulted result. An age of 0 asks the server regardless, and so does a failed last fetch,
    // even if an earlier success is still recent.
    if (_info.LastFetchStatus == LastFetchStatus::Success && cacheAgeSeconds > 0.0 &&
        Clock::UtcNow().SecondsSince(_info.FetchTime) < cacheAgeSeconds) {
        Complete(std::move(done), {});
        return;
    }
    FirebaseRemoteConfig* self = this;
    RemoteConfigServer::Request(
        RemoteConfigServer::Service::Firebase,
        [self, done = std::move(done)](const RemoteConfigServer::Answer& answer) {
            // Must come before `self` is used, since a reset destroys the instance. `done` is
            // dropped along with the answer.
            if (Holder().get() != self) return;
            TaskResult result;
            auto& info = self->_info;
            // A failure leaves FetchTime and the values fetched earlier as they were. Being
            // offline without a reason text counts as Error.
            if (!answer.online || !answer.failure.empty()) {
                info.LastFetchStatus = LastFetchStatus::Failure;
                info.LastFetchFailureReason = answer.failure == "Throttled" ? FetchFailureReason::Throttled
                                              : answer.failure == "Invalid" ? FetchFailureReason::Invalid
                                                                            : FetchFailureReason::Error;
                result.IsFaulted = true;
                // Only "Cancelled" ends both faulted and not completed; the other failures are
                // completed and faulted.
                result.IsCompleted = answer.failure != "Cancelled";
            } else {
                // Reads don't change yet: the values wait for ActivateAsync, and replace any
                // fetched before that were not activated.
                self->_fetched = answer.values;
                self->_hasFetched = true;
                info.LastFetchStatus = LastFetchStatus::Success;
                info.FetchTime = Clock::UtcNow();
            }
            RemoteConfigServer::Record(SdkName, "FetchAnswer",
                                       {LastFetchStatusName(info.LastFetchStatus),
                                        result.IsFaulted ? FetchFailureReasonName(info.LastFetchFailureReason)
                                                         : std::to_string(answer.values.size())});
            if (done) done(result);
        });
}

void FirebaseRemoteConfig::ActivateAsync(Continuation done) {
    TaskResult result;
    if (_hasFetched) {
        // Compared before the copy, which would make the maps equal. A fetch that brought the same
        // values therefore reports "unchanged".
        result.Result = _active != _fetched;
        _active = _fetched;
        // A second activation without a new fetch in between then does nothing and reports
        // "unchanged".
        _hasFetched = false;
    }
    RemoteConfigServer::Record(SdkName, "ActivateAsync", {result.Result ? "changed" : "unchanged"});
    Complete(std::move(done), result);
}

ConfigValue FirebaseRemoteConfig::GetValue(const std::string& key) const {
    if (auto it = _active.find(key); it != _active.end()) return {it->second, ValueSource::RemoteValue};
    if (auto it = _defaults.find(key); it != _defaults.end()) return {it->second, ValueSource::DefaultValue};
    return {};
}

std::map<std::string, ConfigValue> FirebaseRemoteConfig::AllValues() const {
    std::map<std::string, ConfigValue> all;
    // Defaults go in first so that active values overwrite them: defaults a=1, b=2 with active b=3
    // give a=1 as a default and b=3 as remote.
    for (auto& [key, value] : _defaults) all[key] = {value, ValueSource::DefaultValue};
    for (auto& [key, value] : _active) all[key] = {value, ValueSource::RemoteValue};
    return all;
}

void FirebaseRemoteConfig::Reset() {
    // Destroys the instance, so a reference from DefaultInstance must not be kept across this
    // call; the next DefaultInstance starts an empty one.
    Holder().reset();
}

}  // namespace Engine::Vendor
