#pragma once
// The fan-out of ad and mediation events. Receivers are kept per single ad type
// flag, in registration order, each once; a receiver that is itself an ads service
// is refused. Mediation events go to every mediation receiver. The saved
// fully-watched counts live under "Orvant.InterstitialVideoCount" and
// "Orvant.RewardedVideoCount".
#include <map>
#include <memory>
#include <vector>

#include "kit/analytics/IAnalyticsAdsService.h"

namespace OrvantSDK {

class AnalyticsAdsService : public IAnalyticsAdsService {
public:
    using ServiceBases = ServiceBaseList<IAnalyticsAdsService>;
    static constexpr const char* InterstitialWatchedCountKey = "Orvant.InterstitialVideoCount";
    static constexpr const char* RewardedVideoWatchedCountKey = "Orvant.RewardedVideoCount";

    void AddAnalyticsAdMediations(std::shared_ptr<IAnalyticsAdMediations> receiver) override;
    void AddAnalyticsAds(std::shared_ptr<IAnalyticsAds> receiver, AdType type) override;
    // RewardedVideo or Interstitial; another type is refused with an error.
    int GetFullViewsCount(AdType type) override;

    void SendMediationInit(const std::string& mediation, const std::string& version) override;
    void SendMediationInitSuccess(const std::string& mediation) override;
    void SendMediationInitFail(const std::string& mediation) override;

    // Ad events reach the receivers of their type once the ad layer hands its
    // records over; until then they go nowhere.
    void SendAdRequested(const IAdActionParams&) override {}
    void SendAdLoaded(const IAdActionParams&) override {}
    void SendAdLoadFailed(const IAdActionParams&) override {}
    void SendAdTryShow(const IAdActionParams&) override {}
    void SendAdShow(const IAdActionParams&) override {}
    void SendAdShowFailed(const IAdActionParams&) override {}
    void SendAdNeeded(const IAdActionParams&) override {}
    void SendAdFullyWatched(const IAdActionParams&) override {}
    void SendAdClosed(const IAdActionParams&) override {}
    void SendAdClicked(const IAdActionParams&) override {}
    void SendAdImpressionReceived(const IAdActionParams&) override {}

    // The receivers registered for one ad type flag (empty when none).
    const std::vector<std::shared_ptr<IAnalyticsAds>>& AnalyticsAds(AdType type) const;
    const std::vector<std::shared_ptr<IAnalyticsAdMediations>>& AnalyticsAdMediations() const {
        return _analyticsAdMediations;
    }

private:
    template <class F>
    void ForEachMediation(F call) {
        auto receivers = _analyticsAdMediations;
        for (auto& r : receivers) call(*r);
    }

    std::map<AdType, std::vector<std::shared_ptr<IAnalyticsAds>>> _analyticsAdsByAdType;
    std::vector<std::shared_ptr<IAnalyticsAdMediations>> _analyticsAdMediations;
};

}  // namespace OrvantSDK
