#pragma once
// The stand-in of the GameAnalytics client: the component of the SDK's object
// template "GameAnalytics", its settings' information-log switch, its start
// (which needs that object in a loaded scene) and its subscriptions to the ad
// mediations' impression data. Subscribed to AppLovin MAX, it records every
// revenue the mediation SDK pays (journalled as "AdImpression" with the format
// and the revenue, on the main thread); IronSource has no stand-in, so its
// subscription is only journalled. Once started, it asks for its remote
// configurations (GameAnalyticsRemoteConfigs). The game's own ad events are
// journalled as "NewAdEvent" with the action, the ad type, the network and the
// placement; a client not started yet drops them (journalled with "dropped").
#include <string>

#include "engine/scene/Behaviour.h"

namespace Engine::Vendor {

class GameAnalytics : public Behaviour {
public:
    static constexpr const char* SdkName = "GameAnalytics";
    static constexpr const char* TemplateAddress = "GameAnalytics";

    enum class AdAction { Show };
    enum class AdType { Interstitial, RewardedVideo };
    static const char* AdActionName(AdAction action);
    static const char* AdTypeName(AdType type);

    static void SetInfoLogBuild(bool enabled);
    static bool InfoLogBuild();
    // Starts the client with its own configuration; false (and journalled as failed) without a
    // GameAnalytics object in the loaded scenes.
    static bool Initialize();
    static bool IsInitialized();
    static void SubscribeIronSourceImpressions();
    static void SubscribeMaxImpressions();
    // An ad event of the game: what was done with an ad of a type, from a network, at a placement.
    static void NewAdEvent(AdAction action, AdType type, const std::string& network,
                           const std::string& placement);

    // The stand-in's own side (AnalyticsSdks::Reset calls it).
    static void Reset();
};

}  // namespace Engine::Vendor
