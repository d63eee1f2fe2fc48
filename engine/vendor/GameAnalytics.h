#pragma once
// The stand-in of the GameAnalytics client: the component of the SDK's object
// template "GameAnalytics", its settings' information-log switch, its start
// (which needs that object in a loaded scene) and its subscriptions to the ad
// mediations' impression data. Subscribed to AppLovin MAX, it records every
// revenue the mediation SDK pays (journalled as "AdImpression" with the format
// and the revenue, on the main thread); IronSource has no stand-in, so its
// subscription is only journalled. Once started, it asks for its remote
// configurations (GameAnalyticsRemoteConfigs).
#include "engine/scene/Behaviour.h"

namespace Engine::Vendor {

class GameAnalytics : public Behaviour {
public:
    static constexpr const char* SdkName = "GameAnalytics";
    static constexpr const char* TemplateAddress = "GameAnalytics";

    static void SetInfoLogBuild(bool enabled);
    static bool InfoLogBuild();
    // Starts the client with its own configuration; false (and journalled as failed) without a
    // GameAnalytics object in the loaded scenes.
    static bool Initialize();
    static bool IsInitialized();
    static void SubscribeIronSourceImpressions();
    static void SubscribeMaxImpressions();

    // The stand-in's own side (AnalyticsSdks::Reset calls it).
    static void Reset();
};

}  // namespace Engine::Vendor
