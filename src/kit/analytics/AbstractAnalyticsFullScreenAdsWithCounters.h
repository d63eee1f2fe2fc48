#pragma once
// The counting receiver of a full-screen ad type (interstitial or rewarded
// video), named by its AdAnalyticsEvents group:
//   requested {med, num, retry}; response {med, num, retry, ad_network};
//   try show, show {med, num, placement}; show failed {med, num, placement,
//   errcode, errtext}; closed {med, num, placement}, after which Retry is 0 and
//   Number grows; fully watched {med, num, placement} only for a group that
//   names it (rewarded videos); needed, load failure, click and impression shared.
#include "kit/ads/IAdActionParams.h"
#include "kit/analytics/AbstractAnalyticsAdsWithCounters.h"

namespace OrvantSDK {

template <class N>
class AbstractAnalyticsFullScreenAdsWithCounters : public AbstractAnalyticsAdsWithCounters {
public:
    using Names = N;
    static constexpr const char* RequestedEventName = Names::Requested;
    static constexpr const char* ShowRequestedEventName = Names::ShowRequested;
    static constexpr const char* ShowFailedEventName = Names::ShowFailed;
    static constexpr const char* ClosedEventName = Names::Closed;

    using AbstractAnalyticsAdsWithCounters::AbstractAnalyticsAdsWithCounters;

    void SendAdRequested(const IAdActionParams& params) override {
        Send(RequestedEventName, Counted(params));
    }
    void SendAdLoaded(const IAdActionParams& params) override {
        PropertyMap p = Counted(params);
        p.Set(AdNetworkParameter, params.AdNetworkName());
        Send(LoadedEventName(), p);
    }
    void SendAdTryShow(const IAdActionParams& params) override {
        Send(TryShowEventName(), AtPlacement(params));
    }
    void SendAdShow(const IAdActionParams& params) override {
        Send(ShowRequestedEventName, AtPlacement(params));
    }
    void SendAdShowFailed(const IAdActionParams& params) override {
        PropertyMap p = AtPlacement(params);
        p.Set(ErrorCodeParameter, int32_t(params.ErrorCode()))
            .Set(ErrorMessageParameter, params.ErrorMessage());
        Send(ShowFailedEventName, p);
    }
    void SendAdFullyWatched(const IAdActionParams& params) override {
        if constexpr (requires { Names::FullyWatched; }) Send(Names::FullyWatched, AtPlacement(params));
    }
    void SendAdClosed(const IAdActionParams& params) override {
        Send(ClosedEventName, AtPlacement(params));
        NextAd();
    }

protected:
    const char* LoadedEventName() const override { return Names::ResponseSucceed; }
    const char* LoadFailedEventName() const override { return Names::ResponseFailed; }
    const char* ImpressionEventName() const override { return Names::IlrdReceived; }
    const char* ClickedEventName() const override { return Names::Clicked; }
    const char* NeededEventName() const override { return Names::Needed; }
    const char* TryShowEventName() const override { return Names::TryShow; }

private:
    // {med, num, retry}
    PropertyMap Counted(const IAdActionParams& params) const {
        PropertyMap p = CreateParameters(params, false);
        p.Set(NumberParameter, int32_t(Number())).Set(RetryParameter, int32_t(Retry()));
        return p;
    }
    // {med, num, placement}
    PropertyMap AtPlacement(const IAdActionParams& params) const {
        PropertyMap p = CreateParameters(params, false);
        p.Set(NumberParameter, int32_t(Number())).Set(PlacementParameter, params.Placement());
        return p;
    }
};

}  // namespace OrvantSDK
