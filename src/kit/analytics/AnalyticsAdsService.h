#pragma once
// The fan-out of ad and mediation events. Receivers are kept per single ad type
// flag, in registration order, each once; a receiver that is itself an ads service
// is refused. An ad event goes to the receivers of its record's type, a mediation
// event to every mediation receiver. The saved fully-watched counts live under
// "Orvant.InterstitialVideoCount" and "Orvant.RewardedVideoCount" and only grow.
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

    // Each ad event goes to the receivers registered for its record's ad type (none: dropped).
    void SendAdRequested(const IAdActionParams& params) override;
    void SendAdLoaded(const IAdActionParams& params) override;
    void SendAdLoadFailed(const IAdActionParams& params) override;
    void SendAdTryShow(const IAdActionParams& params) override;
    void SendAdShow(const IAdActionParams& params) override;
    void SendAdShowFailed(const IAdActionParams& params) override;
    void SendAdNeeded(const IAdActionParams& params) override;
    // Counts the view first (interstitials and rewarded videos; the store is not flushed here, it
    // flushes at the next pause or quit), so the receivers see the count including it.
    void SendAdFullyWatched(const IAdActionParams& params) override;
    void SendAdClosed(const IAdActionParams& params) override;
    void SendAdClicked(const IAdActionParams& params) override;
    void SendAdImpressionReceived(const IAdActionParams& params) override;

    // The receivers registered for one ad type flag (empty when none).
    const std::vector<std::shared_ptr<IAnalyticsAds>>& AnalyticsAds(AdType type) const;
    const std::vector<std::shared_ptr<IAnalyticsAdMediations>>& AnalyticsAdMediations() const {
        return _analyticsAdMediations;
    }

private:
    template <class F>
    void ForEachAds(const IAdActionParams& params, F call);
    template <class F>
    void ForEachMediation(F call) {
        auto receivers = _analyticsAdMediations;
        for (auto& r : receivers) call(*r);
    }

    std::map<AdType, std::vector<std::shared_ptr<IAnalyticsAds>>> _analyticsAdsByAdType;
    std::vector<std::shared_ptr<IAnalyticsAdMediations>> _analyticsAdMediations;
};

}  // namespace OrvantSDK
