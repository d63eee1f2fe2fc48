/*
 * Supplies the rewarded video's SDK calls to the shared full-screen base and adds two
 * subscriptions of its own, for the reward and for the closed event. A hide only raises the hide
 * event; the next load starts from the closed event.
 */
#include "kit/ads/AppLovinRewardedVideoModuleImplementor.h"

#include "engine/vendor/MaxSdk.h"

namespace OrvantSDK {

using Engine::Vendor::MaxSdk;

void AppLovinRewardedVideoModuleImplementor::Initialize() {
    sdkSubscriptions += Engine::Vendor::MaxSdkCallbacks::Rewarded().OnAdReceivedRewardEvent.Subscribe(
        [this](const std::string&, const Engine::Vendor::MaxAdInfo& info) {
            // The full watch comes from the reward callback, so a video closed without a reward
            // does not raise it here.
            Invoke_OnAdFullyWatch(MakeRecord(AdActionResultType::Unknown, info));
        });
    _closed = OnAdClosed().Subscribe([this](IAdActionParamsWriter& record) {
        // Closes recorded for another ad type must not reload this one.
        if (record.AdType() == OrvantSDK::AdType::RewardedVideo) Load();
    });
    // Comes last because it begins the first load at once, with both subscriptions above already
    // in place.
    Start();
}

bool AppLovinRewardedVideoModuleImplementor::IsVideoAvailable() const {
    return isAvailable && MaxSdk::IsRewardedAdReady(AdUnitId());
}

void AppLovinRewardedVideoModuleImplementor::SdkLoad() {
    MaxSdk::LoadRewardedAd(AdUnitId());
}

void AppLovinRewardedVideoModuleImplementor::ShowVideo(const std::string& placementName) {
    RewardedVideoModuleImplementor::ShowVideo(placementName);
    RaiseTryShow(placementName);
    MaxSdk::ShowRewardedAd(AdUnitId(), placementName);
}

void AppLovinRewardedVideoModuleImplementor::OnHidden(const Engine::Vendor::MaxAdInfo& adInfo) {
    // The close waits a little for the reward; the reload follows the closed event.
    Invoke_OnAdHide(MakeRecord(AdActionResultType::Unknown, adInfo));
}

}  // namespace OrvantSDK
