#pragma once
// The names the AppsFlyer back-end sends (each followed by its level or view count).
namespace OrvantSDK {

struct AppsFlyerConstants {
    static constexpr const char* ServiceName = "AppsFlyer";
    static constexpr int MaxNotifyLevel = 30;
    static constexpr int MaxInterstitialsCount = 25;
    static constexpr int MaxRewardedVideosCount = 20;
    static constexpr const char* LevelAchieved = "af_level_achieved";
    static constexpr const char* RewardedWatched = "af_ad_reward";
    static constexpr const char* InterWatched = "af_ad_interstitial";
};

}  // namespace OrvantSDK
