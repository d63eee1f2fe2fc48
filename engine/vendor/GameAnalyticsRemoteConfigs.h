#pragma once
// The stand-in of the GameAnalytics client's remote configurations: a request
// to the remote-configuration server (RemoteConfigServer: a worker thread,
// answered on the main thread) replaces the configurations and raises
// OnRemoteConfigsUpdated there. Offline nothing arrives and nothing is raised.
// Reads give the value as text, nothing for an absent key.
#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace Engine::Vendor {

class GameAnalyticsRemoteConfigs {
public:
    static constexpr const char* SdkName = "GameAnalytics";

    static Engine::Event<>& OnRemoteConfigsUpdated();
    // Asks for the configurations (the client does when it starts its session).
    static void Request();
    static bool IsRemoteConfigsReady();
    static std::optional<std::string> GetRemoteConfigsValueAsString(const std::string& key);

    // No configurations, no listeners (the host around a run, tests around each case).
    static void Reset();
};

}  // namespace Engine::Vendor
