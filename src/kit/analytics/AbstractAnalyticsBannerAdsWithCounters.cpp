/*
 * Turns each banner report into a property map for the base's Send; of the reports handled here
 * only a load carries the two counters and moves them on.
 */
#include "kit/analytics/AbstractAnalyticsBannerAdsWithCounters.h"

#include "kit/ads/IAdActionParams.h"

namespace OrvantSDK {

void AbstractAnalyticsBannerAdsWithCounters::SendAdRequested(const IAdActionParams& params) {
    Send(RequestedEventName, CreateParameters(params, false));
}

void AbstractAnalyticsBannerAdsWithCounters::SendAdLoaded(const IAdActionParams& params) {
    PropertyMap p = CreateParameters(params, false);
    p.Set(NumberParameter, int32_t(Number()))
        .Set(RetryParameter, int32_t(Retry()))
        .Set(AdNetworkParameter, params.AdNetworkName());
    Send(LoadedEventName(), p);
    // Runs after the map is filled: after two failed loads the first response carries num 1 and
    // retry 2, the next, if nothing fails between, num 2 and retry 0.
    NextAd();
}

void AbstractAnalyticsBannerAdsWithCounters::SendVisibility(const IAdActionParams& params,
                                                            const char* visible) {
    PropertyMap p = CreateParameters(params, false);
    p.Set(VisibilityParameter, visible).Set(PlacementParameter, params.Placement());
    Send(VisibilityEventName, p);
}

}  // namespace OrvantSDK
