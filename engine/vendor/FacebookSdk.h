#pragma once
// The stand-in of the Facebook SDK: its start (the completion callback comes on
// the main thread after the profile's initFrames frames; with initSuccess off
// the SDK calls back without being initialised), its data processing options,
// the advertiser tracking and advertiser-id collection switches, and the app
// activation (only once initialised).
#include <functional>
#include <string>
#include <vector>

namespace Engine::Vendor {

class FacebookSdk {
public:
    static constexpr const char* SdkName = "Facebook";

    static void Init(std::function<void()> onInitComplete);
    static bool IsInitialized();
    static void ActivateApp();
    static void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state);
    static void SetAdvertiserTrackingEnabled(bool enabled);
    static void SetAdvertiserIdCollectionEnabled(bool enabled);
    static bool AdvertiserTrackingEnabled();
    static bool AdvertiserIdCollectionEnabled();

    // The stand-in's own side (AnalyticsSdks::Reset calls it).
    static void Reset();
};

}  // namespace Engine::Vendor
