/*
 * Gives each ad event an empty handler, so a subclass overrides just the ones it reacts to. The
 * two services handed to the constructor are kept for subclasses; nothing here uses them.
 */
#pragma once
// An ad receiver whose eleven operations do nothing: the base of the receivers
// that react to a few ad events only.
#include <memory>

#include "kit/analytics/IAnalytics.h"
#include "kit/analytics/IAnalyticsAdsService.h"

namespace OrvantSDK {

class AbstractAnalyticsAds : public IAnalyticsAds {
public:
    // Both arguments may be left out and are then null, so a subclass has to check a pointer
    // before using it unless its own constructor guarantees one.
    explicit AbstractAnalyticsAds(std::shared_ptr<IAnalyticsAdsService> analyticsAdsService = nullptr,
                                  std::shared_ptr<IAnalytics> analytics = nullptr)
        : analyticsAdsService(std::move(analyticsAdsService)), analytics(std::move(analytics)) {}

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

protected:
    std::shared_ptr<IAnalyticsAdsService> analyticsAdsService;
    std::shared_ptr<IAnalytics> analytics;
};

}  // namespace OrvantSDK
