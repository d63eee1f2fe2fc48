/*
 * Adapts the shared controller template to rewarded-video modules by supplying the readiness test
 * and the show call; search, show flow and hide refusal come from the base.
 */
#include "kit/ads/RewardedVideoController.h"

namespace OrvantSDK {

bool RewardedVideoController::IsRewardedVideoAvailable(ServiceInfo* availableService,
                                                       const std::string& placement) {
    return FindReadyAfterNeeded(availableService, placement,
                                [](RewardedVideoModuleImplementor& m) { return m.IsVideoAvailable(); });
}

void RewardedVideoController::ShowVideo(const std::string& adShowingPlacement, AdActionCallback callback) {
    // The readiness test matches the one in IsRewardedVideoAvailable; the two must change
    // together.
    ShowFullScreen(
        adShowingPlacement, callback, [](RewardedVideoModuleImplementor& m) { return m.IsVideoAvailable(); },
        [](RewardedVideoModuleImplementor& m, const std::string& p) { m.ShowVideo(p); });
}

void RewardedVideoController::HideRewardedVideo(AdActionCallback callback) {
    RefuseHide("HideRewardedVideo method for IRewardedVideo not implemented", callback);
}

}  // namespace OrvantSDK
