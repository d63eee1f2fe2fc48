#pragma once
// The stand-in of Firebase Remote Config: in-app defaults, a fetch from the
// remote-configuration server (RemoteConfigServer: a worker thread, answered
// on the main thread), the activation of the fetched values, typed reads and
// the fetch information. Every continuation runs on the main thread.
//
// Reads: an active fetched value wins over a default; a key with neither reads
// as the empty text (source Static). The typed readers follow the service's
// rules: a flag is true for "1", "true", "t", "yes", "y", "on" (any case) and
// false otherwise; an integer is a decimal 64-bit whole number with an optional
// sign, a float a decimal number; anything else reads as 0.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace Engine::Vendor {

enum class ValueSource { StaticValue, DefaultValue, RemoteValue };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };
const char* LastFetchStatusName(LastFetchStatus status);
const char* FetchFailureReasonName(FetchFailureReason reason);

class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : _text(std::move(text)), _source(source) {}

    const std::string& StringValue() const { return _text; }
    bool BooleanValue() const;
    int64_t LongValue() const;
    double DoubleValue() const;
    std::vector<uint8_t> ByteArrayValue() const { return {_text.begin(), _text.end()}; }
    ValueSource Source() const { return _source; }

private:
    std::string _text;
    ValueSource _source = ValueSource::StaticValue;
};

struct ConfigInfo {
    Vendor::LastFetchStatus LastFetchStatus = Vendor::LastFetchStatus::Pending;
    FetchFailureReason LastFetchFailureReason = FetchFailureReason::Invalid;
    // UTC; the Unix epoch until a fetch succeeded.
    DateTime FetchTime = DateTime::FromUnixSeconds(0.0);
};

// How an asynchronous call ended.
struct TaskResult {
    bool IsCompleted = true;
    bool IsFaulted = false;
    bool Result = false;  // activation: whether values changed
};

class FirebaseRemoteConfig {
public:
    static constexpr const char* SdkName = "FirebaseRemoteConfig";
    using Continuation = std::function<void(const TaskResult&)>;

    // The default instance (of the default app).
    static FirebaseRemoteConfig& DefaultInstance();

    void SetDefaultsAsync(const std::map<std::string, std::string>& defaults, Continuation done);
    // Asks the server unless the last successful fetch is younger than cacheAgeSeconds.
    void FetchAsync(double cacheAgeSeconds, Continuation done);
    // Makes the last fetched values the current ones; the result tells whether anything changed.
    void ActivateAsync(Continuation done);

    ConfigValue GetValue(const std::string& key) const;
    // Every current key (defaults included), in key order.
    std::map<std::string, ConfigValue> AllValues() const;
    const ConfigInfo& Info() const { return _info; }

    // Forgets everything (the host around a run, tests around each case); answers still on their way are
    // dropped (RemoteConfigServer::Reset).
    static void Reset();

private:
    std::map<std::string, std::string> _defaults;
    std::map<std::string, std::string> _fetched;
    std::map<std::string, std::string> _active;
    bool _hasFetched = false;
    ConfigInfo _info;
};

}  // namespace Engine::Vendor
