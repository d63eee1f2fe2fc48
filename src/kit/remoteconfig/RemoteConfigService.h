#pragma once
// The kit's static access to remote configuration (Firebase Remote Config).
// Started by WaitFor(event): on the event's first raise it reads the defaults
// asset (RemoteConfigDefaults), sets them, fetches with no cache age, activates
// the fetched values, raises OnInitialized once, and logs every current value.
// A fetch that fails or does not complete is logged as an error and ends the
// run's remote configuration: OnInitialized is never raised and nothing fetches
// again in the process. Every continuation runs on the main thread.
//
// Reads ask the service's default instance by its rules (see
// engine/vendor/FirebaseRemoteConfig.h); HasKey looks among all current values,
// defaults included.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace OrvantSDK::Module::FirebaseSDK::RemoteConfig {

class RemoteConfigService {
public:
    using Defaults = nlohmann::ordered_map<std::string, std::string>;

    static Engine::Event<>& OnInitialized();

    static std::string GetString(const std::string& key);
    static bool GetBool(const std::string& key);
    static int64_t GetLong(const std::string& key);
    static double GetDouble(const std::string& key);
    static std::vector<uint8_t> GetBytes(const std::string& key);
    static bool HasKey(const std::string& key);

    // Starts on the first raise of `ready` (the Firebase back-end's dependencies-ready event).
    static void WaitFor(Engine::Event<>& ready);
    // The start on that event: stops waiting, takes the asset's defaults.
    static void Initialize();
    static void Initialize(const Defaults& defaults);
    // "[RemoteConfig] Current values:\n" and "key: value\n" per current value, as one info line.
    static void LogAllValues();

    // The text with each control character escaped (\n, \r, \t, else \u00XX), for log lines.
    static std::string Printable(std::string_view text);

    // Forgets the listeners, any start in progress and the loaded defaults asset (the host around a run,
    // tests around each case).
    static void ResetStatics();

private:
    static void FetchConfig();
    static void ActivateFetch();
};

}  // namespace OrvantSDK::Module::FirebaseSDK::RemoteConfig
