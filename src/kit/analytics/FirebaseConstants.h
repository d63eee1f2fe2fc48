#pragma once
// The names the Firebase back-end sends. "af_level_achieved", "af_ad_interstitial" and
// "af_ad_reward" always go out followed by their number (level or view count).
namespace OrvantSDK {

struct FirebaseConstants {
    static constexpr const char* ServiceName = "Firebase";
    static constexpr int MaxNotifyLevel = 30;
    static constexpr int MaxInterstitialsCount = 25;
    static constexpr int MaxRewardedVideosCount = 20;

    static constexpr const char* AdImpressionEventName = "ad_impression";
    static constexpr const char* CustomAdImpressionEventName = "custom_ad_impression";
    static constexpr const char* LevelAchieved = "af_level_achieved";
    static constexpr const char* AdInterstitial = "af_ad_interstitial";
    static constexpr const char* AdReward = "af_ad_reward";

    static constexpr const char* AdPlatform = "ad_platform";
    static constexpr const char* AdFormat = "ad_format";
    static constexpr const char* AdSource = "ad_source";
    static constexpr const char* AdUnitName = "ad_unit_name";
    // Always "USD".
    static constexpr const char* Currency = "currency";
    static constexpr const char* Value = "value";
};

}  // namespace OrvantSDK
