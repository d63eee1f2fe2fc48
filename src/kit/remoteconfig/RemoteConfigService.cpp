/*
 * Runs the start as a chain of asynchronous steps on Firebase's default instance: set the
 * defaults, fetch, activate, announce, log. Each step is requested from the continuation of the
 * one before it, so a fetch that ends badly leaves the later steps unrun. The listeners, the wait
 * for the start event and a generation number share one static object, and the generation ties a
 * continuation to the start that requested it. The getters keep no copy of a value and ask the
 * instance on each call.
 */
#include "kit/remoteconfig/RemoteConfigService.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/Clock.h"
#include "engine/vendor/FirebaseRemoteConfig.h"
#include "kit/core/Orvant.h"
#include "kit/remoteconfig/RemoteConfigDefaults.h"

namespace OrvantSDK::Module::FirebaseSDK::RemoteConfig {

namespace {
using Engine::Vendor::FirebaseRemoteConfig;
using Engine::Vendor::TaskResult;

constexpr const char* LOG_PREFIX = "[RemoteConfig] ";

struct Statics {
    Engine::Event<> onInitialized;
    Engine::Subscription waiting;
    // A reset drops the continuations of an earlier start.
    unsigned generation = 0;
};
// Built on the first call, so code that runs during another source file's static initialisation
// still finds it constructed.
Statics& S() {
    static Statics statics;
    return statics;
}

FirebaseRemoteConfig& Config() {
    return FirebaseRemoteConfig::DefaultInstance();
}

void LogInfo(const std::string& text) {
    if (auto logger = Orvant::Logger()) logger->LogInfo(text);
}
void LogError(const std::string& text) {
    if (auto logger = Orvant::Logger()) logger->LogError(text);
}

// Wraps a continuation so that it runs only while no reset came between.
FirebaseRemoteConfig::Continuation Current(std::function<void(const TaskResult&)> next) {
    // The generation is captured when the step is requested and compared when its answer arrives:
    // a step requested at 0 and answered after one ResetStatics finds 1 and does nothing.
    return [generation = S().generation, next = std::move(next)](const TaskResult& result) {
        if (S().generation == generation) next(result);
    };
}

std::string LocalTime(const Engine::DateTime& utc) {
    // The offset is asked for the moment being shown, not for now, since the two can differ across
    // a daylight saving change. With an offset of 7200, 10:00:00 is written as 12:00:00.
    auto offset = Engine::Clock::Source()->LocalOffsetSeconds(utc);
    return Engine::DateTime(utc.AddSeconds(offset).Ticks(), Engine::DateTimeKind::Local)
        .ToString("MM/dd/yyyy HH:mm:ss");
}
}  // namespace

Engine::Event<>& RemoteConfigService::OnInitialized() {
    return S().onInitialized;
}

std::string RemoteConfigService::GetString(const std::string& key) {
    return Config().GetValue(key).StringValue();
}
bool RemoteConfigService::GetBool(const std::string& key) {
    return Config().GetValue(key).BooleanValue();
}
int64_t RemoteConfigService::GetLong(const std::string& key) {
    return Config().GetValue(key).LongValue();
}
double RemoteConfigService::GetDouble(const std::string& key) {
    return Config().GetValue(key).DoubleValue();
}
std::vector<uint8_t> RemoteConfigService::GetBytes(const std::string& key) {
    return Config().GetValue(key).ByteArrayValue();
}
bool RemoteConfigService::HasKey(const std::string& key) {
    // Tests presence, not content: a key whose value is empty still counts.
    return Config().AllValues().count(key) > 0;
}

void RemoteConfigService::WaitFor(Engine::Event<>& ready) {
    S().waiting = ready.Subscribe([] { Initialize(); });
}

void RemoteConfigService::Initialize() {
    // Stopping the wait comes first, so a second raise of the start event finds no handler and
    // cannot begin another fetch.
    S().waiting.Unsubscribe();
    Initialize(RemoteConfigDefaults::Instance().GetDefaults());
}

void RemoteConfigService::Initialize(const Defaults& defaults) {
    LogInfo("Initialize Firebase RemoteConfig");
    // The copy goes from list order to key order, because the vendor call is given a std::map.
    std::map<std::string, std::string> values(defaults.begin(), defaults.end());
    Config().SetDefaultsAsync(values, Current([](const TaskResult&) {
                                  LogInfo(std::string(LOG_PREFIX) + "Defaults are setted");
                                  FetchConfig();
                              }));
}

void RemoteConfigService::FetchConfig() {
    Config().FetchAsync(
        0.0, Current([](const TaskResult& task) {
            // A cancelled fetch ends here, before the fetch info is read. A throttled one does
            // complete, and is told apart below by its status.
            if (!task.IsCompleted) {
                LogError(std::string(LOG_PREFIX) + "Fetching is not completed.");
                return;
            }
            const auto& info = Config().Info();
            if (info.LastFetchStatus == Engine::Vendor::LastFetchStatus::Success) {
                LogInfo(std::string(LOG_PREFIX) + "Fetching is completed");
                ActivateFetch();
                return;
            }
            LogError(std::string(LOG_PREFIX) +
                     fmt::format("Fetching failed ({}) reason: {}",
                                 Engine::Vendor::LastFetchStatusName(info.LastFetchStatus),
                                 Engine::Vendor::FetchFailureReasonName(info.LastFetchFailureReason)));
        }));
}

void RemoteConfigService::ActivateFetch() {
    // The result is not looked at: an activation that changed nothing goes on to announce as well.
    Config().ActivateAsync(Current([](const TaskResult&) {
        LogInfo(std::string(LOG_PREFIX) +
                fmt::format("Remote data loaded and ready for use. Last fetch time {}.",
                            LocalTime(Config().Info().FetchTime)));
        // Listeners run before the value list is written, so what they log comes ahead of it.
        S().onInitialized.Invoke();
        LogAllValues();
    }));
}

void RemoteConfigService::LogAllValues() {
    std::string text = std::string(LOG_PREFIX) + "Current values:\n";
    for (const auto& [key, value] : Config().AllValues())
        text += Printable(key) + ": " + Printable(value.StringValue()) + "\n";
    LogInfo(text);
}

std::string RemoteConfigService::Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (u < 0x20 || u == 0x7F)
            out += fmt::format("\\u{:04x}", unsigned(u));
        else
            out += c;
    }
    return out;
}

void RemoteConfigService::ResetStatics() {
    auto& s = S();
    s.onInitialized.Clear();
    s.waiting.Unsubscribe();
    // Clearing the listeners does not stop requests already under way; the new number makes their
    // continuations return without acting.
    ++s.generation;
    RemoteConfigDefaults::Reset();
}

}  // namespace OrvantSDK::Module::FirebaseSDK::RemoteConfig
