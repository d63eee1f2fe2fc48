#pragma once
// The base of every rewarded-video module. A close that comes before the
// reward waits up to half a second (real time) for it: it goes out with
// Success as soon as the reward arrives, else with Skip.
#include "kit/ads/EventAdsImplementor.h"
#include "kit/ads/IRewardedVideo.h"
#include "kit/core/RealtimeWait.h"

namespace OrvantSDK {

class RewardedVideoModuleImplementor : public EventAdsImplementor, public IRewardedVideo {
public:
    static constexpr float FullyWatchEventDelay = 0.5f;

    OrvantSDK::AdType AdType() const override { return OrvantSDK::AdType::RewardedVideo; }
    void ShowVideo(const std::string& placementName) override { cachedPlacement = placementName; }
    // The mediation keeps the availability flag.
    virtual void SetIsVideoAvailable(bool available) = 0;

    void Invoke_OnAdNeeded(Record record) override {
        if (!IsVideoAvailable()) record->SetActionResultType(AdActionResultType::NotAvailable);
        EventAdsImplementor::Invoke_OnAdNeeded(std::move(record));
    }
    void Invoke_OnAdHide(Record record) override;
    void Invoke_OnAdFullyWatch(Record record) override;

private:
    static Engine::Routine HideAfterReward(std::weak_ptr<EventAdsImplementor> module,
                                           std::shared_ptr<RealtimeWait> wait, Record record);

    std::shared_ptr<RealtimeWait> _fullyWatchEventWaiter;
};

}  // namespace OrvantSDK
