/*
 * Holds the latest configurations in one shared state, filled by the server's answer and read by
 * key. Listeners of the update event are told after each answer that arrives online, even if the
 * values are the same as before.
 */
#include "engine/vendor/GameAnalyticsRemoteConfigs.h"

#include <map>

#include "engine/vendor/RemoteConfigServer.h"

namespace Engine::Vendor {

namespace {
struct State {
    Engine::Event<> onUpdated;
    bool ready = false;
    std::map<std::string, std::string> configs;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

Engine::Event<>& GameAnalyticsRemoteConfigs::OnRemoteConfigsUpdated() {
    return S().onUpdated;
}

void GameAnalyticsRemoteConfigs::Request() {
    RemoteConfigServer::Record(SdkName, "RequestRemoteConfigs");
    RemoteConfigServer::Request(
        RemoteConfigServer::Service::GameAnalytics, [](const RemoteConfigServer::Answer& answer) {
            // Configurations from an earlier answer stay readable, and the ready flag keeps its
            // value.
            if (!answer.online) {
                RemoteConfigServer::Record(SdkName, "RemoteConfigsAnswer", {"offline"});
                return;
            }
            // Stored and marked ready before the event is raised, so that listeners already read
            // the new values.
            S().configs = answer.values;
            S().ready = true;
            RemoteConfigServer::Record(SdkName, "RemoteConfigsAnswer",
                                       {std::to_string(answer.values.size())});
            S().onUpdated.Invoke();
        });
}

bool GameAnalyticsRemoteConfigs::IsRemoteConfigsReady() {
    return S().ready;
}

std::optional<std::string> GameAnalyticsRemoteConfigs::GetRemoteConfigsValueAsString(const std::string& key) {
    auto it = S().configs.find(key);
    // An empty result means the key is absent; a key with an empty value gives an empty text
    // instead.
    if (it == S().configs.end()) return std::nullopt;
    return it->second;
}

void GameAnalyticsRemoteConfigs::Reset() {
    S().onUpdated.Clear();
    S().ready = false;
    S().configs.clear();
}

}  // namespace Engine::Vendor
