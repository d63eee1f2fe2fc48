#pragma once
// The rewarded-video controller: like the interstitial controller, and a
// video closed before its reward answers Skip.
#include "kit/ads/AdvertisingController.h"
#include "kit/ads/RewardedVideoModuleImplementor.h"

namespace OrvantSDK {

class RewardedVideoController : public AdvertisingController<RewardedVideoModuleImplementor> {
public:
    using ServiceInfo = AdvertisingServiceInfo<RewardedVideoModuleImplementor>;

    bool IsRewardedVideoAvailable(ServiceInfo* availableService, const std::string& placement);
    void ShowVideo(const std::string& adShowingPlacement, AdActionCallback callback);
    // Hiding a rewarded video is not supported: logged, answered with Error; the showing flag stays.
    void HideRewardedVideo(AdActionCallback callback);
};

}  // namespace OrvantSDK
