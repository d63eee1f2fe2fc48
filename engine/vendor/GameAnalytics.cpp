/*
 * Journals each SDK call and keeps a small shared state behind the static methods. Initialize
 * succeeds only when a component of this class is found in the scene, and its outcome decides
 * whether later ad events are marked as dropped. The subscriptions to MAX revenue don't depend on
 * that outcome: they record impressions even before a start.
 */
#include "engine/vendor/GameAnalytics.h"

#include <fmt/format.h>

#include "engine/core/MainThreadQueue.h"
#include "engine/scene/GameObject.h"
#include "engine/vendor/AnalyticsSdks.h"
#include "engine/vendor/GameAnalyticsRemoteConfigs.h"
#include "engine/vendor/MaxSdkCallbacks.h"

namespace Engine::Vendor {

namespace {
struct State {
    bool infoLog = false;
    bool initialized = false;
    Subscriptions maxImpressions;
};
State& S() {
    static State state;
    return state;
}

void Subscribe(MaxAdFormat format) {
    S().maxImpressions += MaxSdkCallbacks::Of(format).OnAdRevenuePaidEvent.Subscribe(
        [format](const std::string&, const MaxAdInfo& info) {
            // A banner's revenue comes from a worker thread: recorded on the main thread.
            std::string text = fmt::format("{}", info.Revenue);
            std::string network = info.NetworkName;
            MainThreadQueue::Post([format, text, network] {
                AnalyticsSdks::Record(GameAnalytics::SdkName, "AdImpression",
                                      {"AppLovinMax", MaxAdFormatName(format), network, text});
            });
        });
}
}  // namespace

void GameAnalytics::SetInfoLogBuild(bool enabled) {
    AnalyticsSdks::Record(SdkName, "SettingsInfoLogBuild", {enabled ? "true" : "false"});
    S().infoLog = enabled;
}

bool GameAnalytics::InfoLogBuild() {
    return S().infoLog;
}

bool GameAnalytics::Initialize() {
    bool present = GameObject::FindObjectOfType<GameAnalytics>(true) != nullptr;
    AnalyticsSdks::Record(SdkName, "Initialize", {present ? "started" : "no GameAnalytics object"});
    // Follows the latest attempt: a repeated start that finds no object turns the flag off again.
    S().initialized = present;
    // A started client asks for its remote configurations.
    if (present) GameAnalyticsRemoteConfigs::Request();
    return present;
}

bool GameAnalytics::IsInitialized() {
    return S().initialized;
}

void GameAnalytics::SubscribeIronSourceImpressions() {
    AnalyticsSdks::Record(SdkName, "SubscribeIronSourceImpressions");
}

void GameAnalytics::SubscribeMaxImpressions() {
    AnalyticsSdks::Record(SdkName, "SubscribeMaxImpressions");
    // The old subscriptions go first; otherwise a second call would record each payment twice.
    S().maxImpressions.Clear();
    for (auto format : {MaxAdFormat::Banner, MaxAdFormat::Interstitial, MaxAdFormat::Rewarded})
        Subscribe(format);
}

const char* GameAnalytics::AdActionName(AdAction) {
    return "Show";
}

const char* GameAnalytics::AdTypeName(AdType type) {
    return type == AdType::Interstitial ? "Interstitial" : "RewardedVideo";
}

void GameAnalytics::NewAdEvent(AdAction action, AdType type, const std::string& network,
                               const std::string& placement) {
    std::vector<AnalyticsSdks::Arg> args{AdActionName(action), AdTypeName(type), network, placement};
    // The event is still journalled, with a fifth argument: "Show", "Interstitial", the network,
    // the placement, "dropped".
    if (!S().initialized) args.emplace_back("dropped");
    AnalyticsSdks::Record(SdkName, "NewAdEvent", args);
}

void GameAnalytics::Reset() {
    // Clears the switch, the started flag and the subscriptions. The remote configurations have
    // their own state and their own Reset.
    S() = State();
}

}  // namespace Engine::Vendor
