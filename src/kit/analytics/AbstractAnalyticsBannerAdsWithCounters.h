#pragma once
// The counting banner receiver: "ad_banner_request" {med}; "ad_banner_response"
// {med, num, retry, ad_network}, after which Retry is 0 and Number grows (a
// banner refreshes itself, each response is the next ad); "ad_banner_visible"
// {med, visible "on"/"off", placement} when shown and closed; the shared load
// failure, click and impression events. No try-show, show-failure, needed or
// fully-watched event.
#include "kit/analytics/AbstractAnalyticsAdsWithCounters.h"

namespace OrvantSDK {

class AbstractAnalyticsBannerAdsWithCounters : public AbstractAnalyticsAdsWithCounters {
public:
    using Names = AdAnalyticsEvents::Banner;
    static constexpr const char* VisibilityParameter = AdAnalyticsEvents::Parameters::Visible;
    static constexpr const char* RequestedEventName = Names::Requested;
    static constexpr const char* VisibilityEventName = Names::VisibilityChanged;

    using AbstractAnalyticsAdsWithCounters::AbstractAnalyticsAdsWithCounters;

    void SendAdRequested(const IAdActionParams& params) override;
    void SendAdLoaded(const IAdActionParams& params) override;
    void SendAdTryShow(const IAdActionParams&) override {}
    void SendAdShow(const IAdActionParams& params) override { SendVisibility(params, "on"); }
    void SendAdShowFailed(const IAdActionParams&) override {}
    void SendAdFullyWatched(const IAdActionParams&) override {}
    void SendAdClosed(const IAdActionParams& params) override { SendVisibility(params, "off"); }

protected:
    const char* LoadedEventName() const override { return Names::ResponseSucceed; }
    const char* LoadFailedEventName() const override { return Names::ResponseFailed; }
    const char* ImpressionEventName() const override { return Names::IlrdReceived; }
    const char* ClickedEventName() const override { return Names::Clicked; }
    const char* NeededEventName() const override { return nullptr; }
    const char* TryShowEventName() const override { return nullptr; }

private:
    void SendVisibility(const IAdActionParams& params, const char* visible);
};

}  // namespace OrvantSDK
